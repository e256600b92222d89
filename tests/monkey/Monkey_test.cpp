// The dialog and panel monkey: the whole program, assembled as the program
// entry assembles it, driven with random key presses, typed text, clicks,
// slider and list moves and menu commands from fixed seeds. After every
// event the invariants that matter are checked:
//   - every numeric field holds only what its key filter lets through, a
//     start field lies in the validity range of its class, the count dialog,
//     the start-date dialog and the tempo field show their corrections;
//   - the run state is consistent: a running run is one the engine knows
//     and, once it steps, has Start, the representations and the languages
//     locked; when it has ended nothing stays locked, Pause is no longer
//     offered and the menu states are those the table of representations
//     gives the chosen representation;
//   - no modal window is open behind the user's back (a modal one is the
//     visible one on top), and the main window stays open.
//
// The monkey is a chain of single-shot timers: each event schedules the
// next before it is carried out, so events keep coming inside the nested
// loops of a run, of the count dialog or of a message box, as the user's
// would. At the end it closes what is open and presses Beenden until every
// loop has returned.
//
// Left out on purpose (their items are disarmed, their keys do nothing):
// "Beenden" of the file menu (it would end the test program), and the items
// that open the system's file and print dialogs ("Daten speichern", "Bild
// speichern", "Drucken ..."). Message boxes are answered by the program's
// replaceable message functions, at random where they ask.
//
// Short form by default (CI); VELMORA_MONKEY_EVENTE=<events per seed> and
// VELMORA_MONKEY_SAATEN=<first>,<count> give longer runs.
// VELMORA_MONKEY_PROTOKOLL=1 prints every event (to replay a crash).
#include "astro/Zeit.h"
#include "figures/Einstellungssatz.h"
#include "output/Ausgabebefehle.h"
#include "shell/Bedienlogik.h"
#include "shell/Eingabebehandlung.h"
#include "shell/TEingabeSofort.h"
#include "shell/TForm1.h"
#include "shell/TFormBedienfeld.h"
#include "shell/Zahlenfeld.h"
#include "ui/Beispielbefehle.h"
#include "ui/Darstellungen.h"
#include "ui/Darstellungsbefehle.h"
#include "ui/Darstellungsdialog.h"
#include "ui/DatenausgabeMenues.h"
#include "ui/DatumMenues.h"
#include "ui/EinstellungsAnbindung.h"
#include "ui/Hilfe.h"
#include "ui/Menuebefehle.h"
#include "ui/Mysteriumbefehle.h"
#include "ui/Programmstart.h"
#include "ui/Sprachwechsel.h"
#include "ui/TForm2Pl.h"
#include "ui/TFormDatum.h"
#include "ui/TFormLangzeit.h"
#include "ui/TFormUe.h"
#include "ui/Zitatbefehle.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using shell::Darstellung;
using shell::Menuepunkt;

namespace {

int umgebungszahl(const char* name, int vorgabe)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(name, &ok);
    return ok && n > 0 ? n : vorgabe;
}

std::shared_ptr<astro::Positionsrechner> rechner()
{
    static std::shared_ptr<astro::Positionsrechner> r =
        ui::PlanetendatenLaden(std::string(VELMORA_QUELLORDNER) + "/Data").rechner;
    return r;
}

// The program as its entry builds it, with a settings store of its own
// (start animation and quotations off) and a small window.
struct Programm {
    QTemporaryDir ordner;
    figures::Einstellungen einstellungen{figures::Einstellungssatz{}.IntASonneBary};
    std::unique_ptr<shell::TForm1> f;
    ui::Darstellungsregister* register_ = nullptr;
    std::unique_ptr<ui::EinstellungsAnbindung> anbindung;
    std::unique_ptr<ui::DatumMenues> datum;
    std::unique_ptr<ui::DatenausgabeMenues> daten;

    Programm()
    {
        const QString ini = ordner.filePath(QStringLiteral("Ini.ini"));
        {
            QFile d(ini);
            d.open(QIODevice::WriteOnly);
            d.write("[ZitateAnzeigen]\nBoolZitateAnzeigen=false\n[Anfangsanimation]\nBoolAnfangsanimation=false\n");
        }
        f = std::make_unique<shell::TForm1>();
        f->rechner = rechner();
        f->einstellungen = &einstellungen;
        f->engine().einstellungen = &einstellungen;
        f->engine().rechner = rechner();
        f->engine().datumFormatierer = [](double tag) { return astro::DatumText(tag); };
        f->zeitfaktor = 0.001;
        register_ = new ui::Darstellungsregister(*f);
        auto* menuebefehle = new ui::Menuebefehle(*f);
        anbindung = std::make_unique<ui::EinstellungsAnbindung>(*f, einstellungen,
                                                                std::make_unique<QSettings>(ini, QSettings::IniFormat));
        datum = std::make_unique<ui::DatumMenues>(*f);
        daten = std::make_unique<ui::DatenausgabeMenues>(*f);
        new ui::Darstellungsbefehle(*f, *menuebefehle, *register_, daten.get());
        new ui::Hilfemenue(*f, *menuebefehle);
        new ui::Beispielbefehle(*f, *menuebefehle, *register_);
        new ui::Mysteriumbefehle(*f, *menuebefehle, 1);
        new output::Ausgabebefehle(*f);
        new ui::Zitatbefehle(*f, &einstellungen, 1);
        f->resize(640, 480);
        f->show();
    }
    ~Programm()
    {
        // The dialogs and panels are the window's; the layers go first, as
        // in the program entry.
        daten.reset();
        datum.reset();
        anbindung.reset();
        f.reset();
    }
};

// Texts typed or pasted into fields: empty, signs, bounds, huge numbers,
// letters, separators the program does not use.
const char* const kTexte[] = {"",
                              "0",
                              "-",
                              "-0",
                              "1",
                              "5",
                              "12",
                              "99999",
                              "-5000",
                              "7000",
                              "7001",
                              "1.5",
                              "1,5",
                              ".",
                              "-.",
                              "abc",
                              "+3",
                              "--1",
                              "nan",
                              "inf",
                              "-147724",
                              "2451545",
                              "0.0001",
                              "1e308",
                              " 7 ",
                              "00",
                              "010",
                              "-99999999",
                              "123456789012345678901234567890",
                              "3.14159265358979",
                              "\xd9\xa1\xd9\xa2",
                              "31",
                              "32",
                              "13",
                              "2000",
                              "-2000.5"};

const int kTasten[] = {
    Qt::Key_F1,     Qt::Key_F2,        Qt::Key_F3,      Qt::Key_F4,   Qt::Key_F5,    Qt::Key_F6,    Qt::Key_F7,
    Qt::Key_F8,     Qt::Key_F9,        Qt::Key_F10,     Qt::Key_F11,  Qt::Key_F12,   Qt::Key_Space, Qt::Key_Return,
    Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
    Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Home,    Qt::Key_End,  Qt::Key_Plus,  Qt::Key_Minus, Qt::Key_Pause,
    Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_0,       Qt::Key_1,    Qt::Key_5,     Qt::Key_9,     Qt::Key_A,
    Qt::Key_E,      Qt::Key_K,         Qt::Key_P,       Qt::Key_S,    Qt::Key_T,     Qt::Key_Z,     Qt::Key_Period,
    Qt::Key_Comma,  Qt::Key_Insert};

class Affe {
public:
    Affe(Programm& p, unsigned saat, int ereignisse) : p_(p), f_(*p.f), zufall_(saat), saat_(saat), ziel_(ereignisse)
    {
        protokoll_ = qEnvironmentVariableIntValue("VELMORA_MONKEY_PROTOKOLL") != 0;
        // Items that would end the program or open the system's file and
        // print dialogs do nothing here (their states are still checked).
        for (const char* n : {"Beenden1", "Datenspeichern1", "Bildspeichern1", "Drucken1"})
            for (QAction* a : f_.findChildren<QAction*>(QLatin1String(n)))
                entschaerfen(a);
        if (p.daten)
            entschaerfen(p.daten->datenspeichern1());
        f_.meldungsAntwort = [this](shell::Meldungsart art, const std::string&, const std::string&) {
            ++meldungen_;
            if (art != shell::Meldungsart::Frage)
                return shell::Antwort::Ok;
            const shell::Antwort a[] = {shell::Antwort::Ja, shell::Antwort::Nein, shell::Antwort::Abbrechen};
            return a[zahl(0, 2)];
        };
        auto zaehlen = [this](QWidget*, const QString&, const QString&) { ++meldungen_; };
        ui::TFormUe::meldung = zaehlen;
        ui::TForm2Pl::meldung = zaehlen;
        ui::TFormLangzeit::meldung = zaehlen;
        ui::TFormDatum::meldung = zaehlen;
        shell::Startfeld::meldung = zaehlen;
        if (p.daten)
            p.daten->fehlermeldung = [this](const QString&, const QString&) { ++meldungen_; };
    }

    // The message functions no longer count into this monkey: messages
    // after it (the next seed's program start) are answered quietly.
    ~Affe()
    {
        f_.meldungsAntwort = [](shell::Meldungsart, const std::string&, const std::string&) {
            return shell::Antwort::Ok;
        };
        auto still = [](QWidget*, const QString&, const QString&) {};
        ui::TFormUe::meldung = still;
        ui::TForm2Pl::meldung = still;
        ui::TFormLangzeit::meldung = still;
        ui::TFormDatum::meldung = still;
        shell::Startfeld::meldung = still;
        if (p_.daten)
            p_.daten->fehlermeldung = [](const QString&, const QString&) {};
    }

    // Runs the events, then closes and ends what is open; false when the
    // loops did not come back in time.
    bool laufen(int zeitgrenzeMs)
    {
        // A loop of its own, without the pauses of QTest::qWaitFor between
        // the events.
        QEventLoop schleife;
        ende_ = [&schleife] { schleife.quit(); };
        QTimer::singleShot(zeitgrenzeMs, &schleife, &QEventLoop::quit);
        QTimer::singleShot(1, [this] { schritt(); });
        schleife.exec();
        ende_ = nullptr;
        return fertig_ && tiefe_ == 0;
    }

    int ereignisse() const { return ereignisse_; }
    // The windows the events went to, with their counts.
    std::string erreicht() const
    {
        std::string s;
        for (const auto& [name, n] : erreicht_)
            s += " " + name + "=" + std::to_string(n);
        return s;
    }
    int meldungen() const { return meldungen_; }
    const std::vector<std::string>& fehler() const { return fehler_; }
    std::string verlauf() const
    {
        std::string s;
        for (const auto& z : verlauf_)
            s += "  " + z + "\n";
        return s;
    }

private:
    void entschaerfen(QAction* a)
    {
        if (!a)
            return;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::disconnect(a, &QAction::toggled, nullptr, nullptr);
    }

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }
    template <class T> T* eines(const std::vector<T*>& v)
    {
        return v.empty() ? nullptr : v[zahl(0, int(v.size()) - 1)];
    }

    void notieren(std::string text)
    {
        if (protokoll_)
            std::fprintf(stderr, "monkey %u/%d: %s\n", saat_, ereignisse_, text.c_str());
        verlauf_.push_back(std::to_string(ereignisse_) + ": " + std::move(text));
        if (verlauf_.size() > 25)
            verlauf_.pop_front();
    }

    void fehler(const std::string& was)
    {
        if (fehler_.size() < 20)
            fehler_.push_back("seed " + std::to_string(saat_) + ", event " + std::to_string(ereignisse_) + ": " + was +
                              "\nlast events:\n" + verlauf());
    }

    void schritt()
    {
        if (fertig_)
            return;
        if (ereignisse_ >= ziel_) {
            aufraeumen();
            return;
        }
        // The next event comes even while this one runs a loop of its own.
        QTimer::singleShot(1, [this] { schritt(); });
        ++ereignisse_;
        ++tiefe_;
        ereignis();
        --tiefe_;
        pruefen();
    }

    // The end: close the modal windows from the top, end the run, until
    // every loop has returned to the test.
    void aufraeumen()
    {
        if (++aufraeumSchritte_ > 20000) {
            fehler("the open windows and the run could not be ended");
            fertig_ = true;
            if (ende_)
                ende_();
            return;
        }
        if (QWidget* m = QApplication::activeModalWidget()) {
            notieren("close modal " + name(m));
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
            else
                m->close();
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (f_.zustand().LaufAktiv) {
            notieren("Beenden");
            f_.bedienfeld()->beendenKnopf()->click();
            if (f_.zustand().LaufAktiv)
                f_.engine().beenden();
        } else if (tiefe_ == 0) {
            fertig_ = true;
            pruefen();
            if (QWidget* m = QApplication::activeModalWidget())
                fehler("a modal window stayed open at the end: " + name(m));
            if (ende_)
                ende_();
            return;
        }
        QTimer::singleShot(1, [this] { aufraeumen(); });
    }

    static std::string name(const QObject* o)
    {
        if (!o)
            return "-";
        return std::string(o->metaObject()->className()) + " '" + o->objectName().toStdString() + "'";
    }

    // The window the user can reach now: the modal one on top, else one of
    // the visible top-level windows of the program.
    QWidget* zielfenster()
    {
        if (QWidget* m = QApplication::activeModalWidget())
            return m;
        std::vector<QWidget*> fenster, dialoge;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w)) {
                fenster.push_back(w);
                if (dynamic_cast<ui::Darstellungsdialog*>(w))
                    dialoge.push_back(w);
            }
        // An open input dialog is what the user works in most.
        if (!dialoge.empty() && zahl(0, 1) == 0)
            return eines(dialoge);
        return eines(fenster);
    }

    template <class T> std::vector<T*> sichtbare(QWidget* fenster)
    {
        std::vector<T*> v;
        if (!fenster)
            return v;
        for (T* w : fenster->findChildren<T*>())
            if (w->isVisible() && w->isEnabled())
                v.push_back(w);
        return v;
    }

    std::vector<QAction*> menuepunkte()
    {
        std::vector<QAction*> v;
        std::vector<QMenu*> offen;
        for (QAction* a : f_.menuBar()->actions())
            if (a->menu())
                offen.push_back(a->menu());
        while (!offen.empty()) {
            QMenu* m = offen.back();
            offen.pop_back();
            for (QAction* a : m->actions()) {
                if (a->menu())
                    offen.push_back(a->menu());
                else if (!a->isSeparator())
                    v.push_back(a);
            }
        }
        return v;
    }

    void ereignis()
    {
        QWidget* fenster = zielfenster();
        const bool modal = QApplication::activeModalWidget() != nullptr;
        // The user leaves the modal windows of Qt and of the help and text
        // menus after a while (the colour dialog alone has hundreds of
        // controls): the program's own windows get most of the events.
        if (modal && !dynamic_cast<ui::Darstellungsdialog*>(fenster) && !dynamic_cast<ui::TFormDatum*>(fenster) &&
            fenster != f_.eingabeSofort() && zahl(0, 9) < 3) {
            notieren("Escape to modal " + name(fenster));
            QTest::keyClick(fenster->focusWidget() ? fenster->focusWidget() : fenster, Qt::Key_Escape);
            return;
        }
        const int art = zahl(0, 99);
        if (!modal && art < 8) {
            // A representation, its input dialog or the start date: the
            // function keys of the menu (F8, F2 ... F7, F9) or Start.
            const int tasten[] = {Qt::Key_F8, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4,    Qt::Key_F5,
                                  Qt::Key_F6, Qt::Key_F7, Qt::Key_F9, Qt::Key_Return};
            const int taste = tasten[zahl(0, int(std::size(tasten)) - 1)];
            notieren("key " + std::to_string(taste) + " to the main window");
            f_.activateWindow();
            QTest::keyClick(&f_, Qt::Key(taste));
            return;
        }
        ++erreicht_[!modal && art < 18                ? "menu"
                    : !fenster                        ? "-"
                    : fenster->objectName().isEmpty() ? fenster->metaObject()->className()
                                                      : fenster->objectName().toStdString()];
        if (!modal && art < 18) {
            // A command of the main menu (the user opens the menu and
            // clicks an item; a disabled item does nothing).
            std::vector<QAction*> v;
            for (QAction* a : menuepunkte())
                if (a->isEnabled() && a->isVisible())
                    v.push_back(a);
            if (QAction* a = eines(v)) {
                notieren("menu " + a->objectName().toStdString());
                a->trigger();
            }
            return;
        }
        if (!fenster)
            return;
        if (art < 40) {
            auto knoepfe = sichtbare<QAbstractButton>(fenster);
            if (QAbstractButton* b = eines(knoepfe)) {
                notieren("click " + name(b) + " in " + name(fenster));
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            }
            return;
        }
        if (art < 58) {
            auto felder = sichtbare<QLineEdit>(fenster);
            if (QLineEdit* e = eines(felder)) {
                const char* t = kTexte[zahl(0, int(std::size(kTexte)) - 1)];
                // QTest types ASCII only: other characters arrive pasted.
                const bool ascii = QString::fromUtf8(t) == QString::fromLatin1(t);
                if (!ascii || zahl(0, 2) == 0) {
                    notieren("paste '" + std::string(t) + "' into " + name(e));
                    e->setFocus();
                    e->selectAll();
                    e->insert(QString::fromUtf8(t));
                } else {
                    notieren("type '" + std::string(t) + "' into " + name(e));
                    e->setFocus();
                    if (zahl(0, 1) == 0)
                        e->selectAll();
                    QTest::keyClicks(e, QString::fromUtf8(t));
                }
                if (zahl(0, 1) == 0) {
                    // Leave the field (its rules for a finished entry run).
                    notieren("tab out of " + name(e));
                    QTest::keyClick(e, Qt::Key_Tab);
                }
            }
            return;
        }
        if (art < 68) {
            auto regler = sichtbare<QAbstractSlider>(fenster);
            if (QAbstractSlider* r = eines(regler)) {
                const int wert = zahl(r->minimum(), r->maximum());
                notieren("slider " + name(r) + " to " + std::to_string(wert));
                r->setSliderPosition(wert);
            }
            return;
        }
        if (art < 74) {
            std::vector<QWidget*> listen;
            for (auto* c : sichtbare<QComboBox>(fenster))
                listen.push_back(c);
            for (auto* l : sichtbare<QListWidget>(fenster))
                listen.push_back(l);
            for (auto* s : sichtbare<QAbstractSpinBox>(fenster))
                listen.push_back(s);
            if (QWidget* l = eines(listen)) {
                const int taste = zahl(0, 3) == 0 ? Qt::Key_PageDown : zahl(0, 1) ? Qt::Key_Down : Qt::Key_Up;
                notieren("list key " + std::to_string(taste) + " on " + name(l));
                l->setFocus();
                QTest::keyClick(l, Qt::Key(taste));
            }
            return;
        }
        if (art < 80) {
            // A click or a drag somewhere in a visible widget (labels,
            // lists, the drawing surface).
            auto alle = sichtbare<QWidget>(fenster);
            if (QWidget* w = eines(alle); w && w->width() > 0 && w->height() > 0) {
                const QPoint a(zahl(0, w->width() - 1), zahl(0, w->height() - 1));
                const QPoint b(zahl(0, w->width() - 1), zahl(0, w->height() - 1));
                notieren("mouse in " + name(w));
                QPointer<QWidget> wache(w);
                QTest::mousePress(w, Qt::LeftButton, {}, a);
                if (wache)
                    QTest::mouseMove(w, b);
                if (wache)
                    QTest::mouseRelease(w, Qt::LeftButton, {}, b);
            }
            return;
        }
        // A key, now and then with modifiers, to the focused widget of the
        // window (the shortcuts of the menu items included).
        const int taste = kTasten[zahl(0, int(std::size(kTasten)) - 1)];
        Qt::KeyboardModifiers mod;
        switch (zahl(0, 7)) {
        case 0: mod = Qt::ControlModifier; break;
        case 1: mod = Qt::ShiftModifier; break;
        case 2: mod = Qt::ControlModifier | Qt::AltModifier; break;
        case 3: mod = Qt::AltModifier; break;
        default: break;
        }
        QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
        if (!ziel->isVisible())
            ziel = fenster;
        notieren("key " + std::to_string(taste) + " mod " + std::to_string(int(mod)) + " to " + name(ziel));
        QTest::keyClick(ziel, Qt::Key(taste), mod);
    }

    // ---------------------------------------------------------------- checks

    void pruefen()
    {
        const auto& z = f_.zustand();
        if (!f_.isVisible())
            fehler("the main window was closed");
        if (QWidget* m = QApplication::activeModalWidget(); m && !m->isVisible())
            fehler("a modal window is open but not shown: " + name(m));
        // A modal dialog that is shown is the one on top (none behind it).
        if (!QApplication::activeModalWidget())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal())
                    fehler("a modal window is shown without its loop: " + name(w));
        felderPruefen();
        if (z.LaufAktiv && !z.Startphase && !f_.engine().ablauf(f_.engine().darstellung()))
            fehler("a run is under way for a representation the engine has no run for");
        // Once the run steps, what would reconfigure it is locked.
        if (z.LaufAktiv && !z.Startphase && z.Schritt > 0) {
            if (f_.bedienfeld()->startKnopf()->isEnabled())
                fehler("Start is offered during a run");
            for (const ui::Darstellungszeile& zeile : ui::Darstellungstabelle())
                if (QAction* x = f_.darstellungsAktion(zeile.d); x && x->isEnabled())
                    fehler(std::string("during a run the item ") + zeile.komponente + " is offered");
            for (Menuepunkt p : {Menuepunkt::Deutsch1, Menuepunkt::Englisch1})
                if (QAction* x = f_.aktionen()[p]; x && x->isEnabled())
                    fehler("during a run a language item is offered");
        }
        // A quotation covers the window: the menus are hidden (and so
        // disabled) until it is closed.
        if (tiefe_ > 0 || QApplication::activeModalWidget() || z.Startphase || z.ZitatSichtbar)
            return;
        // Between events, no loop under way: the run has ended or never
        // began.
        if (z.LaufAktiv) {
            fehler("the run is marked active after its loop returned");
            return;
        }
        ruhezustandPruefen();
    }

    void felderPruefen()
    {
        for (QLineEdit* e : f_.findChildren<QLineEdit*>()) {
            if (const shell::Zahlenfilter* filter = shell::Zahlenfilter::von(e)) {
                const std::string t = e->text().toStdString();
                if (shell::TextFiltern(filter->art(), t) != t)
                    fehler("numeric field " + name(e) + " in " + name(e->window()) + " holds '" + t +
                           "', which its filter refuses");
            }
        }
        for (shell::Startfeld* s : shell::Startfelder::von(&f_).alle()) {
            if (!s)
                continue;
            const auto b = shell::BereichDerKlasse(s->klasse());
            const double w = s->wert();
            if (!(w >= b.kleinster && w <= b.groesster))
                fehler("start field " + name(s->feld()) + " in " + name(s->feld()->window()) + " shows '" +
                       s->feld()->text().toStdString() + "', outside its range class " + std::to_string(s->klasse()));
        }
        if (shell::TEingabeSofort* d = f_.eingabeSofort(); d && d->isVisible()) {
            const std::string t = d->feld()->text().toStdString();
            if (shell::SofortBegrenzen(t, d->grenze()) != t)
                fehler("count dialog shows '" + t + "' (limit " + std::to_string(d->grenze()) + ")");
        }
        if (auto* d = dynamic_cast<ui::TFormDatum*>(QApplication::activeModalWidget())) {
            const std::string j = d->editJ()->text().toStdString();
            if (shell::JahrPruefen(j, false).text != j)
                fehler("date dialog year shows '" + j + "'");
            const std::string m = d->editM()->text().toStdString();
            if (shell::MonatTagPruefen(m, 12, false).text != m)
                fehler("date dialog month shows '" + m + "'");
            const std::string t = d->editT()->text().toStdString();
            if (shell::MonatTagPruefen(t, 31, false).text != t)
                fehler("date dialog day shows '" + t + "'");
        }
        const std::string tempo = f_.bedienfeld()->tempoFeld()->text().toStdString();
        const auto n = shell::ZahlLesen(tempo);
        if (shell::TempoKorrigieren(tempo) != tempo || (n && (*n < 1 || *n > 10)) ||
            (n && int(*n) != f_.bedienfeld()->tempo()))
            fehler("tempo field shows '" + tempo + "', the run would take " + std::to_string(f_.bedienfeld()->tempo()));
    }

    // Nothing runs: nothing stays locked, and the menu states are the table's
    // for the chosen representation.
    void ruhezustandPruefen()
    {
        const auto& z = f_.zustand();
        const auto& k = f_.konfiguration();
        auto a = [this](Menuepunkt p) { return f_.aktionen()[p]; };
        for (const ui::Darstellungszeile& zeile : ui::Darstellungstabelle()) {
            QAction* x = f_.darstellungsAktion(zeile.d);
            if (x && !x->isEnabled())
                fehler(std::string("after the run the item ") + zeile.komponente + " stays locked");
        }
        for (Menuepunkt p : {Menuepunkt::Deutsch1, Menuepunkt::Englisch1})
            if (QAction* x = a(p); x && !x->isEnabled())
                fehler("after the run a language item stays locked");
        if (!f_.menue(shell::Hauptmenue::Beispiele)->menuAction()->isEnabled())
            fehler("after the run the examples menu stays locked");
        if (!f_.bedienfeld()->startKnopf()->isEnabled())
            fehler("after the run Start stays disabled");
        if (f_.bedienfeld()->pauseKnopf()->isEnabled())
            fehler("after the run Pause is still offered");
        if (z.MysteriumModus || z.BeispielModus)
            return;
        const ui::Darstellungszeile* zeile = ui::DarstellungszeileFuer(k.menueDarstellung);
        if (!zeile)
            return;
        if (QAction* x = f_.darstellungsAktion(k.menueDarstellung); x && !x->isChecked())
            fehler(std::string("the chosen representation's item ") + zeile->komponente + " is not checked");
        const ui::Menuezustaende& zs = zeile->zustaende;
        auto erwarten = [&](Menuepunkt p, bool an, const char* was) {
            if (QAction* x = a(p); x && x->isEnabled() != an)
                fehler(std::string(zeile->komponente) + ": " + was +
                       (an ? " should be enabled" : " should be disabled"));
        };
        auto aktiv = [](const ui::Menuezustand& m) { return m.aktiv.value_or(false); };
        // The dialogs' rules may take back what the table offers (a centre
        // other than the Sun, a figure without events), never offer what
        // the table does not: what the representation lacks stays disabled.
        if (zs.sonneZentrumAktiv && !*zs.sonneZentrumAktiv)
            erwarten(Menuepunkt::SonneZentrum1, false, "SonneZentrum1");
        // The mid-point items follow the dialog where the table offers them.
        if (!zs.mitMittelpunkten)
            erwarten(Menuepunkt::PunteLinien, false, "PunteLinien");
        if (zs.hoheGenauigkeitFest)
            erwarten(Menuepunkt::Genauigkeit1, false, "Genauigkeit1");
        if (zs.langzeit)
            erwarten(Menuepunkt::Tierkreis1, false, "Tierkreis1");
        if (!aktiv(zs.kleinplaneten) && !aktiv(zs.kleinplanetenImmer))
            erwarten(Menuepunkt::Kleinplaneten1, false, "Kleinplaneten1");
        if (!aktiv(zs.vorschlag) && !aktiv(zs.vorschlagImmer))
            erwarten(Menuepunkt::VorschlagSchrittweite1, false, "VorschlagSchrittweite1");
    }

    Programm& p_;
    shell::TForm1& f_;
    std::mt19937 zufall_;
    unsigned saat_;
    int ziel_;
    int ereignisse_ = 0;
    int tiefe_ = 0;
    int meldungen_ = 0;
    int aufraeumSchritte_ = 0;
    bool fertig_ = false;
    bool protokoll_ = false;
    std::deque<std::string> verlauf_;
    std::map<std::string, int> erreicht_;
    std::function<void()> ende_;
    std::vector<std::string> fehler_;
};

struct Monkey : ::testing::TestWithParam<unsigned> {
    void TearDown() override { ui::Sprachwechsel::instanz().durchlauf(false); }
};

// Several seeds, a few thousand events each (fewer in the short form).
TEST_P(Monkey, ZufallseingabenHaltenDieInvarianten)
{
    ASSERT_TRUE(rechner()) << "the series in Data/ could not be read";
    const unsigned saat = GetParam();
    const int anzahl = umgebungszahl("VELMORA_MONKEY_EVENTE", 1200);
    SCOPED_TRACE("monkey seed " + std::to_string(saat));
    std::fprintf(stderr, "monkey seed %u: %d events\n", saat, anzahl);
    Programm p;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.f->zustand().Startphase; }, 20000));
    Affe affe(p, saat, anzahl);
    const bool zurueck = affe.laufen(600000);
    EXPECT_TRUE(zurueck) << "the loops did not return; last events:\n" << affe.verlauf();
    EXPECT_EQ(affe.ereignisse(), anzahl);
    for (const std::string& x : affe.fehler())
        ADD_FAILURE() << x;
    std::fprintf(stderr, "monkey seed %u: %d events, %d messages answered; windows:%s\n", saat, affe.ereignisse(),
                 affe.meldungen(), affe.erreicht().c_str());
}

std::vector<unsigned> saaten()
{
    const QList<QByteArray> teile = qgetenv("VELMORA_MONKEY_SAATEN").split(',');
    unsigned erste = 1, anzahl = 4;
    if (teile.size() == 2) {
        erste = teile[0].toUInt();
        anzahl = std::max(1u, teile[1].toUInt());
    }
    std::vector<unsigned> v;
    for (unsigned i = 0; i < anzahl; ++i)
        v.push_back(erste + i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Saaten, Monkey, ::testing::ValuesIn(saaten()),
                         [](const auto& i) { return "Saat" + std::to_string(i.param); });

} // namespace
