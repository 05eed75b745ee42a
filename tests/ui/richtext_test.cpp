// The rich-text model shown in Qt's text document and read back.
#include "ui/Richtext.h"

#include "ui/Fensterumgebung.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using plattform::Absatz;
using plattform::Absatzausrichtung;
using plattform::Absatzformat;
using plattform::Tabart;
using plattform::RtfDokument;
using plattform::Textlauf;

struct Fall {
    const char* name;
    RtfDokument dokument;
};

class Richtext : public ::testing::TestWithParam<Fall> {
protected:
    static void SetUpTestSuite() { Qt_starten(); }
};

TEST_P(Richtext, ZurueckGelesenWieGezeigt) {
    QTextDocument dokument;
    ui::Dokument_anzeigen(GetParam().dokument, dokument);
    EXPECT_EQ(ui::Dokument_lesen(dokument), GetParam().dokument);
}

Textlauf roh(std::string gruppe) {
    Textlauf lauf;
    lauf.Roh = std::move(gruppe);
    return lauf;
}

const Textlauf fett{.Text = "fett ", .Fett = true};
const Textlauf bunt{.Text = "Grüße", .Kursiv = true, .Unterstrichen = true, .Halbpunkte = 28, .Farbe = 0xC00010,
                    .Schrift = "Times New Roman"};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Richtext,
    ::testing::Values(Fall{"Leer", {}},
                      Fall{"EinLauf", {{Absatz{{Textlauf{.Text = "a"}}}}}},
                      Fall{"Formate", {{Absatz{{fett, bunt}}, Absatz{{bunt}}}}},
                      Fall{"LeereAbsaetzeDazwischen", {{Absatz{{fett}}, Absatz{}, Absatz{}, Absatz{{bunt}}}}},
                      Fall{"HalbePunkte", {{Absatz{{Textlauf{.Text = "klein", .Halbpunkte = 17}}}}}},
                      Fall{"Absatzformate",
                           {{Absatz{{fett}, {.Einzug_links = 720, .Einzug_rechts = 350, .Erste_zeile = -360,
                                             .Abstand_vor = 120, .Abstand_nach = 200, .Zeilenabstand = 276,
                                             .Zeilen_mehrfach = true, .Ausrichtung = Absatzausrichtung::Block}},
                             Absatz{{bunt}, {.Zeilenabstand = 250, .Ausrichtung = Absatzausrichtung::Mitte}},
                             Absatz{{bunt}, {.Zeilenabstand = -301, .Ausrichtung = Absatzausrichtung::Rechts}},
                             Absatz{{}, {.Zeilen_mehrfach = true}},
                             Absatz{{fett},
                                    {.Tabstopps = {{700, Tabart::Links}, {2001, Tabart::Rechts}, {3000, Tabart::Mitte},
                                                   {4000, Tabart::Dezimal}},
                                     .Liste = 2, .Ebene = 1}}}}},
                      Fall{"ZeilenumbruchImAbsatz", {{Absatz{{Textlauf{.Text = "a\u2028b"}}}}}},
                      Fall{"RohesBleibt",
                           {{Absatz{{roh("{\\listtext\\'b7\\tab}"), fett, roh("{\\pict 00}"), roh("{\\pict 00}")}},
                             Absatz{{}, {}, "\\trowd\\cellx100 a\\cell\\row"},
                             Absatz{{bunt}}},
                            {"{\\stylesheet{\\s0 Normal;}}"}}},
                      Fall{"NurEineTabellenzeile", {{Absatz{{}, {}, "\\trowd\\cellx100 a\\cell\\row"}}}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// A picture the document holds is shown at its size, PNG and bitmap alike,
// and reads back as the group it came from; one Qt cannot draw stays a mark.
TEST(RichtextBild, WirdGezeigtUndBleibtSeineGruppe) {
    Qt_starten();
    QImage quelle(4, 2, QImage::Format_RGB32);
    quelle.fill(Qt::red);
    const auto hex = [&](const char* format, int weg) {
        QByteArray bytes;
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        quelle.save(&puffer, format);
        return bytes.mid(weg).toHex().toStdString();
    };
    const struct {
        const char* name;
        std::string gruppe;
        bool bild;
    } faelle[] = {
        {"PNG", "{\\pict\\pngblip\\picwgoal1500\\pichgoal750 " + hex("PNG", 0) + "}", true},
        // A bitmap's group holds it without the 14 bytes of its file header.
        {"DIB", "{\\pict\\dibitmap0\\picwgoal1500\\pichgoal750 " + hex("BMP", 14) + "}", true},
        {"Metadatei", "{\\pict\\wmetafile8\\picwgoal1500\\pichgoal750 0100}", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const RtfDokument dokument{{Absatz{{Textlauf{.Text = "vor"}, roh(fall.gruppe), Textlauf{.Text = "nach"}}}}};
        QTextDocument gezeigt;
        ui::Dokument_anzeigen(dokument, gezeigt);
        QTextImageFormat gefunden;
        bool mit_bild = false;
        for (auto it = gezeigt.begin().begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                gefunden = it.fragment().charFormat().toImageFormat();
                mit_bild = true;
            }
        EXPECT_EQ(mit_bild, fall.bild);
        if (fall.bild) {
            EXPECT_DOUBLE_EQ(gefunden.width(), 100.0);
            EXPECT_DOUBLE_EQ(gefunden.height(), 50.0);
            const auto bild = gezeigt.resource(QTextDocument::ImageResource, QUrl(gefunden.name())).value<QImage>();
            EXPECT_EQ(bild.size(), quelle.size());
            EXPECT_EQ(bild.pixelColor(1, 1), QColor(Qt::red));
        }
        EXPECT_EQ(ui::Dokument_lesen(gezeigt), dokument);
    }
}

// A line break typed with Shift+Enter stays inside its paragraph.
TEST(RichtextLesen, ZeilenumbruchBleibtImAbsatz) {
    Qt_starten();
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
    EXPECT_EQ(ui::Dokument_lesen(dokument).Zeilen(), (std::vector<std::string>{"a\u2028b"}));
}

// Typing into one paragraph changes that paragraph's text and nothing else.
TEST(RichtextBearbeiten, TippenAendertNurDenAbsatz) {
    Qt_starten();
    const RtfDokument vorher{{Absatz{{fett}, {.Abstand_nach = 200, .Ausrichtung = Absatzausrichtung::Mitte}},
                              Absatz{{roh("{\\listtext\\'b7\\tab}"), Textlauf{.Text = "Punkt"}},
                                     {.Einzug_links = 360, .Erste_zeile = -360, .Liste = 1}},
                              Absatz{{bunt}, {.Einzug_rechts = 100, .Zeilenabstand = 276, .Zeilen_mehrfach = true,
                                              .Tabstopps = {{900, Tabart::Rechts}}}},
                              Absatz{{}, {}, "\\trowd\\cellx100 a\\cell\\row"}},
                             {"{\\*\\listtable{\\list\\listid1}}"}};
    QTextEdit edit;
    ui::Dokument_anzeigen(vorher, *edit.document());
    QTextCursor cursor(edit.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(cursor);
    edit.insertPlainText(QStringLiteral(" neu"));

    RtfDokument erwartet = vorher;
    erwartet.Absaetze[1].Laeufe[1].Text = "Punkt neu";
    EXPECT_EQ(ui::Dokument_lesen(*edit.document()), erwartet);
}

}  // namespace
