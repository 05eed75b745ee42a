// "Isobemassung": the axis picture over the whole page with its twelve command
// buttons, the note, the initialisation, help and close buttons.
#include "app/main.h"
#include "ui/Baukasten.h"
#include "ui/Seiten.h"

#include <QRect>

namespace ui {

void Isobemassung_bauen(Baukasten& k, TMainform& f) {
    k.Seitenbild(f.I_Isobemassung);
    const struct {
        plattform::TImage& knopf;
        int x;
        int y;
    } befehle[] = {{f.mzx1, 362, 94}, {f.mzx2, 530, 178}, {f.mzy1, 402, 152}, {f.mzy2, 492, 116},
                   {f.myv1, 240, 346}, {f.myv2, 242, 568}, {f.myh1, 198, 428}, {f.myh2, 292, 486},
                   {f.mxv1, 650, 344}, {f.mxv2, 648, 570}, {f.mxh1, 598, 480}, {f.mxh2, 696, 432}};
    for (const auto& befehl : befehle) k.Bild(befehl.knopf, befehl.x, befehl.y);

    k.Richtext(f.Memo2, QRect(776, 196, 216, 104), true);
    k.Bild(f.B_Init_Acad, 776, 310);
    k.Bild(f.B_Hilfe_zur_Seite2, 776, 376);
    k.Bild(f.B_Schliessen2, 862, 376);
}

}  // namespace ui
