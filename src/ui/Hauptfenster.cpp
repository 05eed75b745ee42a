#include "ui/Hauptfenster.h"

#include "app/main.h"
#include "ui/Aussehen.h"
#include "ui/Baukasten.h"
#include "ui/Hilfefenster.h"
#include "ui/Qtplattform.h"
#include "ui/Seiten.h"
#include "ui/Seitenflaeche.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr QSize Innenflaeche{1008, 699};

}  // namespace

Hauptfenster::Hauptfenster(TMainform& form, Qtplattform& plattform) : timer_(new QTimer(this)) {
    setObjectName(QString::fromStdString(form.Name()));
    setWindowTitle(QString::fromStdString(form.Caption));
    resize(Innenflaeche);
    Teal_faerben(*this);
    plattform.Hauptfenster(form, *this);

    Baukasten k(plattform, form);
    k.Seite(*this);
    std::vector<Seitenflaeche*> flaechen;
    seiten_ = k.Reiter(form.PageControll, QRect(QPoint(0, 0), Innenflaeche), flaechen);
    // The page control fills the window at any size.
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(seiten_);
    // The builders in the order of the page control's pages.
    void (*const bauen[])(Baukasten&, TMainform&) = {Starten_bauen,       Isobemassung_bauen, Bauteile_bauen,
                                                      Projekteditor_bauen, Lisproutine_bauen,  Datendatei_bauen,
                                                      Beispiele_bauen};
    const QSize seite = Innenflaeche - QSize(0, seiten_->tabBar()->sizeHint().height());
    for (std::size_t i = 0; i < flaechen.size(); ++i) {
        k.Seite(*flaechen[i]);
        bauen[i](k, form);
        flaechen[i]->Entwurf_festhalten(seite);
    }

    Hilfefenster_bauen(form.F_Hilfe, plattform, this);
    Beispielhilfe_bauen(form.F_Hilfe_Beispiel, plattform, this);

    // The timer runs while its model is enabled (from the first activation on).
    timer_->setObjectName(QString::fromStdString(form.Timer1.Name()));
    timer_->setInterval(form.Timer1.Interval);
    connect(timer_, &QTimer::timeout, this, [&form, &plattform] { plattform.Ausloesen(form, "Timer1Timer"); });
    auto anzeigen = [this, &form] {
        if (form.Timer1.Enabled() && !timer_->isActive()) timer_->start();
        if (!form.Timer1.Enabled()) timer_->stop();
    };
    anzeigen();
    form.Timer1.OnGeaendert = anzeigen;
    connect(this, &QObject::destroyed, [&form] { form.Timer1.OnGeaendert = nullptr; });
}

void Hauptfenster::Zeigen() {
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        QRect ort(QPoint(0, 0), size());
        ort.moveCenter(bildschirm->availableGeometry().center());
        move(ort.topLeft());
    }
    show();
}

}  // namespace ui
