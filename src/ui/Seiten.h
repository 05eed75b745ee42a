// The pages of the main window: each places its controls at their places.
#pragma once

class QWidget;
class TMainform;

namespace ui {

class Baukasten;

void Starten_bauen(Baukasten& k, TMainform& f);
void Isobemassung_bauen(Baukasten& k, TMainform& f);
void Bauteile_bauen(Baukasten& k, TMainform& f);
void Projekteditor_bauen(Baukasten& k, TMainform& f);
void Lisproutine_bauen(Baukasten& k, TMainform& f);
void Datendatei_bauen(Baukasten& k, TMainform& f);
void Beispiele_bauen(Baukasten& k, TMainform& f);

}  // namespace ui
