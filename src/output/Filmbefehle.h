#pragma once
// "Film aufnehmen ..." and "Aufnahme beenden" of the "Datei" menu: the frames
// the window shows, recorded as a video (output/Filmaufnahme). The frames are
// the back buffer of the last flip as the surface shows it; the video's
// clock is the wall clock, so a frame is repeated while none comes (a paused
// or finished figure gives still frames) and frames coming faster than the
// video's rate are left out. Sampling costs the run a time stamp and a
// reference to the shown picture; the encoding is done on a worker thread.
//
// While recording, the control panel shows a red mark with the elapsed time.
// The recording ends with "Aufnahme beenden", when the run is ended
// (Beenden), and when the program closes; a failure (disk full, ...) ends it
// with a message, removes the partial file and leaves the run alone.

#include "output/Filmaufnahme.h"
#include "shell/Ordnergedaechtnis.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace shell {
class TForm1;
}

namespace output {

class Filmbefehle : public QObject {
public:
    // Builds the two items into the "Datei" menu (before "Beenden") and the
    // mark into the control panel.
    explicit Filmbefehle(shell::TForm1& form1);
    ~Filmbefehle() override;

    void Filmaufnehmen1Click();
    void Aufnahmebeenden1Click();
    // Starts recording into `datei` at `bildrate` frames a second; false
    // (after the message) when it cannot.
    bool aufnahmeBeginnen(const QString& datei, int bildrate);
    // Ends the recording, the file finished; `melden`: say what was written.
    void aufnahmeBeenden(bool melden = true);
    bool nimmtAuf() const { return film_ != nullptr; }

    void retranslate();

    QAction* startAktion() const { return start_; }
    QAction* stopAktion() const { return stop_; }
    QLabel* marke() const { return marke_; }
    const Filmaufnahme* film() const { return film_.get(); }

    // The folder the save dialog opens in (may be null).
    shell::Ordnergedaechtnis* ordner = nullptr;
    // Where the dialog opens: "Velmora.mp4" in the folder chosen last.
    QString dateiVorschlag() const;
    // Replaceable for tests: the save dialog with its frame rate (false on
    // cancel), and the clock in seconds.
    std::function<bool(QString& datei, int& bildrate)> dateiWaehlen;
    std::function<double()> uhr;

    // The last file finished and its frames; for tests and the message.
    QString letzteDatei;
    long long letzteBilder = 0;

    // A frame is due by the video's clock: the picture shown now goes in
    // (called for every flipped frame the surface shows and by the timer).
    void abtasten();
    // The timer's tick while recording: a frame when one is due, a failure
    // of the encoder reported, the mark's time brought up to date.
    void zeitgeberTakt();

private:
    bool dialogZeigen(QString& datei, int& bildrate);
    double sekunden() const;
    void markeZeigen();
    void fehlerPruefen();

    shell::TForm1& f_;
    QPointer<QAction> start_, stop_;
    QPointer<QLabel> marke_;
    std::unique_ptr<Filmaufnahme> film_;
    std::optional<Filmtakt> takt_;
    QElapsedTimer seit_;
    double beginn_ = 0;
    QTimer zeitgeber_;
    int bildrate_ = Filmaufnahme::StandardBildrate;
    int gezeigteSekunde_ = -1;
    QImage schwarz_; // while the surface shows nothing
};

} // namespace output
