// The rich-text model shown in Qt's text document and read back.
#include "ui/Richtext.h"

#include "ui/Fensterumgebung.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using plattform::Absatz;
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

const Textlauf fett{.Text = "fett ", .Fett = true};
const Textlauf bunt{.Text = "Grüße", .Kursiv = true, .Unterstrichen = true, .Halbpunkte = 28, .Farbe = 0xC00010,
                    .Schrift = "Times New Roman"};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Richtext,
    ::testing::Values(Fall{"Leer", {}},
                      Fall{"EinLauf", {{Absatz{{Textlauf{.Text = "a"}}}}}},
                      Fall{"Formate", {{Absatz{{fett, bunt}}, Absatz{{bunt}}}}},
                      Fall{"LeereAbsaetzeDazwischen", {{Absatz{{fett}}, Absatz{}, Absatz{}, Absatz{{bunt}}}}},
                      Fall{"HalbePunkte", {{Absatz{{Textlauf{.Text = "klein", .Halbpunkte = 17}}}}}}),
    [](const auto& fall) { return std::string(fall.param.name); });

// A line break typed with Shift+Enter starts a paragraph of the model.
TEST(RichtextLesen, ZeilenumbruchImAbsatzWirdAbsatz) {
    Qt_starten();
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
    EXPECT_EQ(ui::Dokument_lesen(dokument).Zeilen(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
