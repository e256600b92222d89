/*
 * Connects video recording to the main window: two entries in the file menu start and stop it, and
 * a red label in the control panel shows how long it has been running. Each new picture the window
 * shows and each timer tick call abtasten(), which asks the Filmtakt clock how many frames are due
 * since the start and hands the picture shown now (or a black frame) to the Filmaufnahme worker as
 * that many frames. film_ and takt_ exist only while a recording runs, and every handler checks
 * for them first. A worker failure is found on the next timer tick; the recording is then ended
 * and reported, and the run goes on.
 */
#include "output/Filmbefehle.h"

#include "shell/TForm1.h"
#include "shell/TFormBedienfeld.h"
#include "sprache/Sprache.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

namespace output {

using sprache::T;

namespace {

QString TQ(const char* schluessel) { return QString::fromStdString(T(schluessel)); }

} // namespace

Filmbefehle::Filmbefehle(shell::TForm1& form1) : QObject(&form1), f_(form1)
{
    QMenu* datei = f_.menue(shell::Hauptmenue::Datei);
    start_ = new QAction(this);
    start_->setObjectName(QStringLiteral("Filmaufnehmen1"));
    stop_ = new QAction(this);
    stop_->setObjectName(QStringLiteral("Aufnahmebeenden1"));
    stop_->setEnabled(false);
    // Without a file menu the actions still exist but appear nowhere.
    if (datei) {
        // Beside "Bild speichern", before the separator of "Beenden".
        QAction* vor = f_.aktionen()[shell::Menuepunkt::Beenden1];
        const QList<QAction*> punkte = datei->actions();
        const qsizetype i = vor ? punkte.indexOf(vor) : -1;
        // If "Beenden" sits right after a separator, the new entries go above that separator, so
        // the separator keeps dividing "Beenden" from the rest.
        if (i > 0 && punkte[i - 1]->isSeparator())
            vor = punkte[i - 1];
        datei->insertActions(vor, {start_, stop_});
    }
    connect(start_, &QAction::triggered, this, &Filmbefehle::Filmaufnehmen1Click);
    connect(stop_, &QAction::triggered, this, &Filmbefehle::Aufnahmebeenden1Click);

    if (shell::TFormBedienfeld* b = f_.bedienfeld()) {
        marke_ = new QLabel(b);
        marke_->setObjectName(QStringLiteral("LabelAufnahme"));
        marke_->setStyleSheet(QStringLiteral("QLabel { color: #d00000; font-weight: bold; }"));
        marke_->hide();
        if (auto* v = qobject_cast<QVBoxLayout*>(b->layout()))
            v->insertWidget(std::max(0, v->count() - 1), marke_); // above the closing stretch
    }

    // Ending the run ends its video.
    f_.beimSperren.push_back([selbst = QPointer<Filmbefehle>(this)](bool gesperrt) {
        // The QPointer lets the callback outlive this object, because beimSperren belongs to the
        // window. Only the change to unlocked, while a recording runs, ends the recording.
        if (selbst && !gesperrt && selbst->nimmtAuf())
            selbst->aufnahmeBeenden();
    });
    // On quitting, the file is finished without a message box.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { aufnahmeBeenden(false); });
    // Every flipped frame the window shows.
    if (shell::ZeichenWidget* w = f_.zeichenflaecheWidget())
        connect(w, &shell::ZeichenWidget::neuesBild, this, [this] {
            if (film_)
                abtasten();
        });
    connect(&zeitgeber_, &QTimer::timeout, this, &Filmbefehle::zeitgeberTakt);
    seit_.start();
    retranslate();
}

Filmbefehle::~Filmbefehle() { aufnahmeBeenden(false); }

void Filmbefehle::retranslate()
{
    if (start_) {
        start_->setText(TQ("menu.filmaufnehmen"));
        start_->setToolTip(TQ("menu.filmaufnehmen.hinweis"));
    }
    if (stop_)
        stop_->setText(TQ("menu.aufnahmebeenden"));
    // Forces markeZeigen() to set the label's text again in the new language, even within the same
    // second.
    gezeigteSekunde_ = -1;
    markeZeigen();
}

// uhr, when set, replaces the elapsed-time clock, so time can be driven from outside.
double Filmbefehle::sekunden() const { return uhr ? uhr() : seit_.nsecsElapsed() / 1.0e9; }

QString Filmbefehle::dateiVorschlag() const
{
    return shell::Dateivorschlag(ordner, shell::Ordnerart::Film, QStandardPaths::MoviesLocation,
                                 QStringLiteral("Velmora.mp4"));
}

bool Filmbefehle::dialogZeigen(QString& datei, int& bildrate)
{
    const QFileInfo vorschlag(dateiVorschlag());
    QFileDialog dialog(&f_);
    // Qt's own dialog, so that the frame rate can sit in it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(vorschlag.absolutePath());
    dialog.setNameFilters({TQ("film.filter.mp4"), TQ("film.filter.webm")});
    dialog.setDefaultSuffix(QStringLiteral("mp4"));
    dialog.selectFile(vorschlag.fileName());
    // Switching the filter also switches the suffix added to a name typed without one.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QLatin1String("webm")) ? QStringLiteral("webm")
                                                                       : QStringLiteral("mp4"));
    });
    auto* rate = new QSpinBox(&dialog);
    rate->setObjectName(QStringLiteral("Bildrate"));
    rate->setRange(1, 240);
    rate->setValue(bildrate);
    // The C locale keeps the number free of group separators.
    rate->setLocale(QLocale::c());
    rate->setToolTip(TQ("film.bildrate.hinweis"));
    // The rate field is added only when the dialog's layout is a grid; otherwise it is never
    // shown, and the preset rate is returned.
    if (auto* raster = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int zeile = raster->rowCount();
        raster->addWidget(new QLabel(TQ("film.bildrate"), &dialog), zeile, 0);
        raster->addWidget(rate, zeile, 1);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    datei = dialog.selectedFiles().constFirst();
    bildrate = rate->value();
    return true;
}

void Filmbefehle::Filmaufnehmen1Click()
{
    if (nimmtAuf())
        return;
    QString datei;
    int bildrate = bildrate_;
    // dateiWaehlen, when set, replaces the dialog; false from either means cancelled.
    if (!(dateiWaehlen ? dateiWaehlen(datei, bildrate) : dialogZeigen(datei, bildrate)))
        return;
    if (ordner)
        ordner->merken(shell::Ordnerart::Film, datei);
    aufnahmeBeginnen(datei, bildrate);
}

void Filmbefehle::Aufnahmebeenden1Click() { aufnahmeBeenden(true); }

bool Filmbefehle::aufnahmeBeginnen(const QString& datei, int bildrate)
{
    if (nimmtAuf())
        aufnahmeBeenden(false);
    // The video has the size of the picture shown now (later pictures of
    // another size, after the window was resized, are scaled to it).
    const QImage gezeigt = f_.zeichenflaecheWidget() ? f_.zeichenflaecheWidget()->gezeigt() : QImage();
    // Without a shown picture, the widget's size is used. Without a widget, the size is empty, and
    // oeffnen() refuses it with Filmfehler::Groesse.
    QSize groesse = gezeigt.size();
    if (gezeigt.isNull() && f_.zeichenflaecheWidget())
        groesse = f_.zeichenflaecheWidget()->size();
    auto film = std::make_unique<Filmaufnahme>();
    const Filmergebnis e = film->oeffnen(datei, groesse, bildrate);
    if (!e) {
        f_.meldung(shell::Meldungsart::Fehler, T("meldung.fehler"),
                   T("film.fehler.titel") + "\r" + QDir::toNativeSeparators(datei).toStdString() + "\r" + e.text());
        return false;
    }
    film_ = std::move(film);
    bildrate_ = bildrate;
    takt_.emplace(bildrate);
    // Stands in for frames while the widget shows no picture yet.
    schwarz_ = QImage(film_->videoGroesse(), QImage::Format_RGB32);
    schwarz_.fill(Qt::black);
    beginn_ = sekunden();
    gezeigteSekunde_ = -1;
    start_->setEnabled(false);
    stop_->setEnabled(true);
    abtasten(); // the first frame: the picture shown now
    // Ticks at half a frame period, so frames keep being counted while no new picture arrives, for
    // example during a pause. At 30 fps this is 500/30 = 16 ms. At 240 fps, 500/240 = 2 is raised
    // to 5 ms.
    zeitgeber_.start(std::max(5, 500 / bildrate));
    markeZeigen();
    return true;
}

void Filmbefehle::aufnahmeBeenden(bool melden)
{
    if (!film_)
        return;
    zeitgeber_.stop();
    // The last frames up to now, then the file's end.
    abtasten();
    // film_ is emptied before beenden(), so abtasten(), fehlerPruefen() and markeZeigen() called
    // meanwhile see no recording and do nothing.
    std::unique_ptr<Filmaufnahme> film = std::move(film_);
    takt_.reset();
    const Filmergebnis e = film->beenden();
    if (start_)
        start_->setEnabled(true);
    if (stop_)
        stop_->setEnabled(false);
    markeZeigen();
    // A failed recording leaves no file, so no last file or frame count is kept.
    if (!e) {
        letzteDatei.clear();
        letzteBilder = 0;
        if (melden)
            f_.meldung(shell::Meldungsart::Fehler, T("meldung.fehler"),
                       T("film.fehler.titel") + "\r" + QDir::toNativeSeparators(film->datei()).toStdString() + "\r" +
                           e.text());
        return;
    }
    letzteDatei = film->datei();
    letzteBilder = film->kodiert();
    if (!melden)
        return;
    QString text = TQ("film.fertig")
                       .arg(QDir::toNativeSeparators(letzteDatei))
                       .arg(letzteBilder)
                       .arg(QLocale::c().toString(static_cast<double>(letzteBilder) / film->bildrate(), 'f', 1));
    if (film->verworfen() > 0)
        text += QStringLiteral("\r") + TQ("film.fertig.verworfen").arg(film->verworfen());
    f_.meldung(shell::Meldungsart::Information, T("meldung.hinweis"), text.toStdString());
}

void Filmbefehle::abtasten()
{
    if (!film_ || !takt_)
        return;
    // Due frames since the start: at 30 fps, 0.1 s after the start gives floor(3)+1 = 4. If one
    // frame was already handed over, n is 3. n is 0 while the last frame is still current.
    const int n = takt_->faellig(sekunden() - beginn_);
    if (n <= 0)
        return;
    const QImage gezeigt = f_.zeichenflaecheWidget() ? f_.zeichenflaecheWidget()->gezeigt() : QImage();
    // A drop from a full queue is already counted by Filmaufnahme, so the return value is not
    // needed here.
    film_->bild(gezeigt.isNull() ? schwarz_ : gezeigt, n);
}

void Filmbefehle::zeitgeberTakt()
{
    abtasten();
    fehlerPruefen();
    markeZeigen();
}

void Filmbefehle::fehlerPruefen()
{
    // A Filmergebnis is true when there is no error.
    if (!film_ || film_->fehler())
        return;
    // The worker failed: end it (the file goes) and say so; the run goes on.
    aufnahmeBeenden(true);
}

void Filmbefehle::markeZeigen()
{
    if (!marke_)
        return;
    if (!film_) {
        marke_->hide();
        return;
    }
    const int s = static_cast<int>(std::max(0.0, sekunden() - beginn_));
    // The label is updated only when the whole second changes, or when it is hidden.
    if (s == gezeigteSekunde_ && marke_->isVisible())
        return;
    gezeigteSekunde_ = s;
    // Hours appear only from one hour on: 3725 s shows as "1:02:05", and 65 s as "01:05".
    const QString zeit =
        s >= 3600 ? QStringLiteral("%1:%2:%3")
                        .arg(s / 3600)
                        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(s % 60, 2, 10, QLatin1Char('0'))
                  : QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    marke_->setText(TQ("film.marke").arg(zeit));
    marke_->setToolTip(TQ("film.marke.hinweis").arg(QDir::toNativeSeparators(film_->datei())));
    marke_->show();
}

} // namespace output
