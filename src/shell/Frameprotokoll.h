#pragma once
// A diagnostics aid, off unless asked for: with the environment variable
// VELMORA_FRAMEPROTOKOLL=<file> the program appends one line to <file> for
// every key press the window gets and for every frame painted on the
// drawing surface,
//
//     1765630000123 key
//     1765630000131 frame
//
// (milliseconds since 1970, so that a script can put its own times beside
// them). scripts/soak reads it for the time from a key press to the next
// frame and the gaps between frames. Every line is written at once, so the
// file holds everything up to a crash.

#include <QFile>
#include <QObject>

#include <functional>

class QWidget;

namespace shell {

class Frameprotokoll : public QObject {
public:
    // Watches the key presses that reach the application's windows from
    // the system and the paints of
    // `flaeche`; lines go to `datei` (appended). `uhr` gives the time in
    // milliseconds (since 1970 by default).
    Frameprotokoll(const QString& datei, QWidget* flaeche, std::function<qint64()> uhr = {});
    ~Frameprotokoll() override;

    // The protocol the environment asks for, with the application and
    // `flaeche` as parent; null when the variable is unset or empty, or the
    // file cannot be opened (then a line on stderr says so).
    static Frameprotokoll* ausUmgebung(QWidget* flaeche);

    bool offen() const { return datei_.isOpen(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeile(const char* was);

    QFile datei_;
    QWidget* flaeche_;
    std::function<qint64()> uhr_;
};

} // namespace shell
