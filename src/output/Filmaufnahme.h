#pragma once
// A video of frames: MP4 (H.264) or WebM (VP9), chosen by the file name's
// ending, written through FFmpeg's libraries. The caller hands over frames
// (QImages, implicitly shared: no copy is made on the caller's thread); a
// worker thread converts them to YUV 4:2:0 and encodes them. The queue
// between them is bounded: a frame arriving while it is full is dropped and
// the last queued frame shown once more in its place, so that the video's
// time stays right, and the drop is counted.
//
// The codecs want even sizes: a frame of odd width or height loses its last
// column or row (the video is one pixel narrower or lower). A frame of
// another size than the first is scaled to the video's size.
//
// Any failure (bad ending, encoder missing, folder not writable, disk full)
// ends the recording with an error; the partial file is removed. Nothing of
// it reaches the caller's thread but the error, which it reads when it likes.

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace output {

enum class Filmformat { Keins, Mp4, WebM };

// The format of a video file by its ending (any case): ".mp4" or ".webm".
Filmformat FilmformatFuer(const QString& datei);

enum class Filmfehler {
    Keiner,
    Endung,    // neither .mp4 nor .webm
    Bildrate,  // outside 1 .. 240
    Groesse,   // less than 16x16 pixels or more than 16384 in a direction
    Kodierer,  // FFmpeg lacks the encoder (or it refuses the settings)
    Datei,     // the file cannot be created
    Schreiben, // writing failed (no space left, the medium gone)
    Beendet,   // a frame after the end
};

struct Filmergebnis {
    Filmfehler fehler = Filmfehler::Keiner;
    std::string grund; // FFmpeg's words or the system's, may be empty
    explicit operator bool() const { return fehler == Filmfehler::Keiner; }
    // The message in the current language (the catalogue's "film.fehler.*"),
    // with the reason on a line of its own.
    std::string text() const;
};

// The video's clock: frame n belongs to the moment n / bildrate seconds after
// the start. Asked at a moment, it says how many frames are due now: none
// when the last one is still current (a faster caller's frames are dropped),
// more than one when the caller came late (the frame is repeated, e.g. while
// the run pauses).
class Filmtakt {
public:
    explicit Filmtakt(int bildrate) : bildrate_(bildrate) {}
    // `sekunden` since the start (not decreasing). Counts the frames as
    // written.
    int faellig(double sekunden);
    long long bilder() const { return bilder_; }
    int bildrate() const { return bildrate_; }

private:
    int bildrate_;
    long long bilder_ = 0;
};

class Filmaufnahme {
public:
    static constexpr int StandardBildrate = 30;
    static constexpr int StandardWarteschlange = 8;
    static constexpr int MindestGroesse = 16;

    Filmaufnahme();
    // Ends a recording still open (as beenden()).
    ~Filmaufnahme();
    Filmaufnahme(const Filmaufnahme&) = delete;
    Filmaufnahme& operator=(const Filmaufnahme&) = delete;

    // Opens `datei` for frames of `groesse` (the video's size: the even
    // part of it) at `bildrate` frames a second, at most `warteschlange`
    // frames waiting. The file exists from here on; on failure nothing is
    // left of it.
    Filmergebnis oeffnen(const QString& datei, QSize groesse, int bildrate = StandardBildrate,
                         int warteschlange = StandardWarteschlange);
    bool offen() const { return offen_; }

    // Hands `bild` over as the next `anzahl` frames. Returns false when it
    // was dropped (queue full: the previous frame stands in for it) or when
    // the recording is not open or has failed. With `warten` a full queue
    // is waited for instead (every frame counts, e.g. velmora-cli's).
    bool bild(const QImage& bild, int anzahl = 1, bool warten = false);

    // Writes the frames still queued and the file's end, and closes it.
    // Returns the first error of the recording (the file then removed).
    Filmergebnis beenden();

    // Ends the recording without finishing the file and removes it (a run
    // that failed elsewhere leaves no video behind).
    void verwerfen();

    // The first error so far (Keiner while all is well); any thread.
    Filmergebnis fehler() const;

    QSize videoGroesse() const { return videoGroesse_; }
    int bildrate() const { return bildrate_; }
    QString datei() const { return datei_; }
    // Frames handed over (with repeats), dropped from a full queue, and
    // encoded so far.
    long long angenommen() const { return angenommen_; }
    long long verworfen() const { return verworfen_; }
    long long kodiert() const { return kodiert_.load(); }

    // For tests: the worker waits before each frame until it is let go, so
    // that the queue fills deterministically.
    void arbeiterAnhalten(bool an);

private:
    struct Eintrag {
        QImage bild;
        int anzahl = 1;
    };
    struct Kodierung; // FFmpeg's state, the worker's only
    void arbeiten();
    void fehlerSetzen(Filmfehler f, const std::string& grund);
    void dateiEntfernen();

    std::unique_ptr<Kodierung> k_;
    std::thread arbeiter_;
    mutable std::mutex mutex_;
    std::condition_variable wecker_;
    std::condition_variable platz_; // the worker took a frame from the queue
    std::deque<Eintrag> schlange_;
    bool ende_ = false;
    bool angehalten_ = false;
    bool offen_ = false;
    Filmergebnis fehler_;
    int warteschlange_ = StandardWarteschlange;
    int bildrate_ = StandardBildrate;
    QSize videoGroesse_;
    QString datei_;
    long long angenommen_ = 0, verworfen_ = 0;
    std::atomic<long long> kodiert_{0};
};

} // namespace output
