#include "ui/Richtext.h"

#include "plattform/rtf_bild.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextOption>
#include <QUrl>

#include <cmath>
#include <optional>

namespace ui {

namespace {

// What Qt has no place for rides along in the formats, so an edit elsewhere keeps it.
constexpr int Eigenschaft_roh = QTextFormat::UserProperty + 1;     // verbatim RTF of a run or a paragraph
constexpr int Eigenschaft_liste = QTextFormat::UserProperty + 2;   // \ls
constexpr int Eigenschaft_ebene = QTextFormat::UserProperty + 3;   // \ilvl
constexpr int Eigenschaft_mehrfach = QTextFormat::UserProperty + 4;  // \slmult without a line spacing
constexpr const char* Eigenschaft_kopf = "rotwendler_kopf";        // the document's verbatim head groups

// Qt lays out blocks in pixels at 96 per inch, RTF in twips, 1440 per inch.
constexpr double Twips_je_pixel = 15.0;
double pixel(int twips) { return twips / Twips_je_pixel; }
int twips(double pixel) { return static_cast<int>(std::lround(pixel * Twips_je_pixel)); }
// A multiple line spacing counts 240ths of a line, Qt's proportional height percent.
constexpr double Zeilenanteile_je_prozent = 2.4;

QTextCharFormat Format(const plattform::Textlauf& lauf) {
    QTextCharFormat format;
    format.setFontWeight(lauf.Fett ? QFont::Bold : QFont::Normal);
    format.setFontItalic(lauf.Kursiv);
    format.setFontUnderline(lauf.Unterstrichen);
    format.setFontPointSize(lauf.Halbpunkte / 2.0);
    format.setForeground(QColor::fromRgb(static_cast<QRgb>(lauf.Farbe)));
    format.setFontFamilies({QString::fromStdString(lauf.Schrift)});
    if (!lauf.Roh.empty()) format.setProperty(Eigenschaft_roh, QString::fromStdString(lauf.Roh));
    return format;
}

// What the document does not set comes from its default font.
plattform::Textlauf Lauf(const QString& text, const QTextCharFormat& format, const QFont& grund) {
    plattform::Textlauf lauf;
    lauf.Text = text.toStdString();
    lauf.Fett = format.fontWeight() >= QFont::DemiBold;
    lauf.Kursiv = format.fontItalic();
    lauf.Unterstrichen = format.fontUnderline();
    const double punkte = format.fontPointSize() > 0 ? format.fontPointSize() : grund.pointSizeF();
    lauf.Halbpunkte = static_cast<int>(punkte * 2 + 0.5);
    if (format.hasProperty(QTextFormat::ForegroundBrush)) lauf.Farbe = format.foreground().color().rgb() & 0xFFFFFFu;
    const QStringList familien = format.fontFamilies().toStringList();
    lauf.Schrift = (familien.isEmpty() ? grund.family() : familien.front()).toStdString();
    return lauf;
}

QTextOption::TabType Tabtyp(plattform::Tabart art) {
    switch (art) {
    case plattform::Tabart::Mitte: return QTextOption::CenterTab;
    case plattform::Tabart::Rechts: return QTextOption::RightTab;
    case plattform::Tabart::Dezimal: return QTextOption::DelimiterTab;
    case plattform::Tabart::Links: break;
    }
    return QTextOption::LeftTab;
}

plattform::Tabart Tabart(QTextOption::TabType typ) {
    switch (typ) {
    case QTextOption::CenterTab: return plattform::Tabart::Mitte;
    case QTextOption::RightTab: return plattform::Tabart::Rechts;
    case QTextOption::DelimiterTab: return plattform::Tabart::Dezimal;
    case QTextOption::LeftTab: break;
    }
    return plattform::Tabart::Links;
}

QTextBlockFormat Blockformat(const plattform::Absatz& absatz) {
    const plattform::Absatzformat& absatzformat = absatz.Format;
    QTextBlockFormat format;
    format.setLeftMargin(pixel(absatzformat.Einzug_links));
    format.setRightMargin(pixel(absatzformat.Einzug_rechts));
    format.setTextIndent(pixel(absatzformat.Erste_zeile));
    format.setTopMargin(pixel(absatzformat.Abstand_vor));
    format.setBottomMargin(pixel(absatzformat.Abstand_nach));
    const int abstand = absatzformat.Zeilenabstand;
    if (abstand != 0 && absatzformat.Zeilen_mehrfach)
        format.setLineHeight(abstand / Zeilenanteile_je_prozent, QTextBlockFormat::ProportionalHeight);
    else if (abstand > 0)
        format.setLineHeight(pixel(abstand), QTextBlockFormat::MinimumHeight);
    else if (abstand < 0)
        format.setLineHeight(pixel(-abstand), QTextBlockFormat::FixedHeight);
    else if (absatzformat.Zeilen_mehrfach)
        format.setProperty(Eigenschaft_mehrfach, true);
    switch (absatzformat.Ausrichtung) {
    case plattform::Absatzausrichtung::Links: format.setAlignment(Qt::AlignLeft); break;
    case plattform::Absatzausrichtung::Mitte: format.setAlignment(Qt::AlignHCenter); break;
    case plattform::Absatzausrichtung::Rechts: format.setAlignment(Qt::AlignRight); break;
    case plattform::Absatzausrichtung::Block: format.setAlignment(Qt::AlignJustify); break;
    }
    QList<QTextOption::Tab> tabs;
    for (const plattform::Tabstopp& stopp : absatzformat.Tabstopps)
        tabs.append(QTextOption::Tab(pixel(stopp.Position), Tabtyp(stopp.Art), QChar(u',')));
    format.setTabPositions(tabs);
    if (absatzformat.Liste != 0) format.setProperty(Eigenschaft_liste, absatzformat.Liste);
    if (absatzformat.Ebene != 0) format.setProperty(Eigenschaft_ebene, absatzformat.Ebene);
    if (!absatz.Roh.empty()) format.setProperty(Eigenschaft_roh, QString::fromStdString(absatz.Roh));
    return format;
}

plattform::Absatzformat Absatzformat(const QTextBlockFormat& format) {
    plattform::Absatzformat absatzformat;
    absatzformat.Einzug_links = twips(format.leftMargin());
    absatzformat.Einzug_rechts = twips(format.rightMargin());
    absatzformat.Erste_zeile = twips(format.textIndent());
    absatzformat.Abstand_vor = twips(format.topMargin());
    absatzformat.Abstand_nach = twips(format.bottomMargin());
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        absatzformat.Zeilenabstand = static_cast<int>(std::lround(format.lineHeight() * Zeilenanteile_je_prozent));
        absatzformat.Zeilen_mehrfach = true;
        break;
    case QTextBlockFormat::MinimumHeight: absatzformat.Zeilenabstand = twips(format.lineHeight()); break;
    case QTextBlockFormat::FixedHeight: absatzformat.Zeilenabstand = -twips(format.lineHeight()); break;
    default: absatzformat.Zeilen_mehrfach = format.boolProperty(Eigenschaft_mehrfach); break;
    }
    switch (format.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignHCenter: absatzformat.Ausrichtung = plattform::Absatzausrichtung::Mitte; break;
    case Qt::AlignRight: absatzformat.Ausrichtung = plattform::Absatzausrichtung::Rechts; break;
    case Qt::AlignJustify: absatzformat.Ausrichtung = plattform::Absatzausrichtung::Block; break;
    default: break;
    }
    for (const QTextOption::Tab& tab : format.tabPositions())
        absatzformat.Tabstopps.push_back({.Position = twips(tab.position), .Art = Tabart(tab.type)});
    absatzformat.Liste = format.intProperty(Eigenschaft_liste);
    absatzformat.Ebene = format.intProperty(Eigenschaft_ebene);
    return absatzformat;
}

// A picture of a kept group as Qt reads it; a device-independent bitmap gets
// the file header that RTF leaves out. Null for what Qt cannot show.
QImage Bild(const plattform::Rtfbild& bild) {
    QByteArray daten = QByteArray::fromStdString(bild.Daten);
    if (bild.Art == plattform::Rtfbild::Format::Dib) {
        const auto wert = [&](int stelle, int laenge) {
            quint32 w = 0;
            for (int i = laenge - 1; i >= 0; --i)
                w = w << 8 | (stelle + i < daten.size() ? static_cast<quint8>(daten[stelle + i]) : 0u);
            return w;
        };
        const quint32 kopf = wert(0, 4), bits = wert(14, 2), kompression = wert(16, 4), farben = wert(32, 4);
        const quint32 palette = bits <= 8 ? (farben ? farben : 1u << bits) * 4 : (kompression == 3 ? 12 : 0);
        QByteArray datei("BM");
        const quint32 groesse = static_cast<quint32>(daten.size()) + 14, anfang = 14 + kopf + palette;
        for (quint32 w : {groesse, 0u, anfang})
            for (int i = 0; i < 4; ++i) datei.append(static_cast<char>(w >> (8 * i) & 0xFF));
        daten.prepend(datei);
    } else if (bild.Art == plattform::Rtfbild::Format::Anderes) {
        return {};
    }
    return QImage::fromData(daten);
}

// A kept group stands in the text as one object character carrying it.
void Laeufe_lesen(const QTextBlock& block, const QFont& grund, std::vector<plattform::Textlauf>& laeufe) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment stueck = it.fragment();
        const QTextCharFormat format = stueck.charFormat();
        const QString roh = format.stringProperty(Eigenschaft_roh);
        QString text;
        const auto text_abschliessen = [&] {
            if (!text.isEmpty()) laeufe.push_back(Lauf(text, format, grund));
            text.clear();
        };
        for (const QChar zeichen : stueck.text()) {
            if (zeichen != QChar::ObjectReplacementCharacter) {
                text += zeichen;
            } else if (!roh.isEmpty()) {
                text_abschliessen();
                laeufe.emplace_back().Roh = roh.toStdString();
            }
        }
        text_abschliessen();
    }
}

}  // namespace

void Dokument_anzeigen(const plattform::RtfDokument& quelle, QTextDocument& ziel) {
    ziel.clear();
    QStringList kopf;
    for (const auto& gruppe : quelle.Kopf) kopf.append(QString::fromStdString(gruppe));
    ziel.setProperty(Eigenschaft_kopf, kopf);
    QTextCursor cursor(&ziel);
    int bilder = 0;
    bool erster = true;
    for (const auto& absatz : quelle.Absaetze) {
        if (erster)
            cursor.setBlockFormat(Blockformat(absatz));
        else
            cursor.insertBlock(Blockformat(absatz));
        erster = false;
        for (const auto& lauf : absatz.Laeufe) {
            // A picture Qt can show stands as an image that carries its group.
            if (const auto bild = lauf.Roh.empty() ? std::nullopt : plattform::Rtfbild_lesen(lauf.Roh)) {
                if (const QImage pixel_bild = Bild(*bild); !pixel_bild.isNull()) {
                    const QString name = QStringLiteral("rotwendler-bild:%1").arg(++bilder);
                    ziel.addResource(QTextDocument::ImageResource, QUrl(name), pixel_bild);
                    QTextImageFormat format;
                    format.setName(name);
                    if (bild->Breite > 0) format.setWidth(pixel(bild->Breite));
                    if (bild->Hoehe > 0) format.setHeight(pixel(bild->Hoehe));
                    format.setProperty(Eigenschaft_roh, QString::fromStdString(lauf.Roh));
                    cursor.insertImage(format);
                    continue;
                }
            }
            const QString text = lauf.Roh.empty() ? QString::fromStdString(lauf.Text) : QString(QChar::ObjectReplacementCharacter);
            cursor.insertText(text, Format(lauf));
        }
    }
}

plattform::RtfDokument Dokument_lesen(const QTextDocument& quelle) {
    plattform::RtfDokument dokument;
    for (const QString& gruppe : quelle.property(Eigenschaft_kopf).toStringList()) dokument.Kopf.push_back(gruppe.toStdString());
    const bool ein_leerer_block = quelle.isEmpty() && quelle.blockCount() == 1 &&
                                  !quelle.begin().blockFormat().hasProperty(Eigenschaft_roh);
    if (ein_leerer_block) return dokument;
    for (QTextBlock block = quelle.begin(); block.isValid(); block = block.next()) {
        plattform::Absatz& absatz = dokument.Absaetze.emplace_back();
        const QTextBlockFormat format = block.blockFormat();
        absatz.Roh = format.stringProperty(Eigenschaft_roh).toStdString();
        // A kept table row shows nothing the user could have edited.
        if (!absatz.Roh.empty()) continue;
        absatz.Format = Absatzformat(format);
        Laeufe_lesen(block, quelle.defaultFont(), absatz.Laeufe);
    }
    return dokument;
}

}  // namespace ui
