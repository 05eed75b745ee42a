#include "ui/Richtext.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace ui {

namespace {

QTextCharFormat Format(const plattform::Textlauf& lauf) {
    QTextCharFormat format;
    format.setFontWeight(lauf.Fett ? QFont::Bold : QFont::Normal);
    format.setFontItalic(lauf.Kursiv);
    format.setFontUnderline(lauf.Unterstrichen);
    format.setFontPointSize(lauf.Halbpunkte / 2.0);
    format.setForeground(QColor::fromRgb(static_cast<QRgb>(lauf.Farbe)));
    format.setFontFamilies({QString::fromStdString(lauf.Schrift)});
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

}  // namespace

void Dokument_anzeigen(const plattform::RtfDokument& quelle, QTextDocument& ziel) {
    ziel.clear();
    QTextCursor cursor(&ziel);
    bool erster = true;
    for (const auto& absatz : quelle.Absaetze) {
        if (!erster) cursor.insertBlock();
        erster = false;
        for (const auto& lauf : absatz.Laeufe) cursor.insertText(QString::fromStdString(lauf.Text), Format(lauf));
    }
}

plattform::RtfDokument Dokument_lesen(const QTextDocument& quelle) {
    plattform::RtfDokument dokument;
    if (quelle.isEmpty()) return dokument;
    for (QTextBlock block = quelle.begin(); block.isValid(); block = block.next()) {
        dokument.Absaetze.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment stueck = it.fragment();
            // A line break inside a block (Shift+Enter) starts a new paragraph;
            // embedded objects have no place in the model.
            const QStringList teile = stueck.text().remove(QChar::ObjectReplacementCharacter).split(QChar::LineSeparator);
            for (qsizetype i = 0; i < teile.size(); ++i) {
                if (i > 0) dokument.Absaetze.emplace_back();
                if (!teile[i].isEmpty())
                    dokument.Absaetze.back().Laeufe.push_back(Lauf(teile[i], stueck.charFormat(), quelle.defaultFont()));
            }
        }
    }
    return dokument;
}

}  // namespace ui
