// libFuzzer target for the settings file (the INI read through QSettings by
// IniEinlesen, written back by IniSchreiben). Built by CMake with
// -DVELMORA_FUZZ=ON (scripts/fuzz einstellungen).
//
// The input is the file's bytes. Reading must leave every value of the
// record within its range; writing the record back must succeed unless
// QSettings found the file unreadable, must keep every key the program does
// not know (a newer version's sections and values; plain names, see
// schlichterSchluessel) with its value, and the
// file written must read back as the same record, values it cannot use
// left only where the record holds their default.

#include "figures/Einstellungssatz.h"
#include "ui/Einstellungsspeicher.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

QTemporaryDir* ordner = nullptr;

bool unserSchluessel(const QString& key)
{
    const qsizetype strich = key.indexOf(QLatin1Char('/'));
    return strich > 0 &&
           figures::einstellungswertNachName(key.left(strich).toStdString(), key.mid(strich + 1).toStdString());
}

// "Section/Name" of letters, digits and "_": what QSettings writes back as
// it read it. Other names (escapes, bytes that are no UTF-8) it re-encodes on
// writing, whoever writes the file, so they are left out of the comparison.
bool schlichterSchluessel(const QString& key)
{
    static const QRegularExpression schlicht(QStringLiteral("^[A-Za-z0-9_]+/[A-Za-z0-9_]+$"));
    return schlicht.match(key).hasMatch();
}

void pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ordner = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString pfad = ordner->filePath(QStringLiteral("Ini.ini"));
    QFile::remove(pfad);
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly))
            std::abort();
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }

    const figures::Einstellungssatz vorgaben;
    figures::Einstellungssatz gelesen;
    std::map<QString, QVariant> fremde;
    bool lesbar = false;
    {
        QSettings speicher(pfad, QSettings::IniFormat);
        const ui::Leseergebnis erg = ui::IniEinlesen(speicher, vorgaben, gelesen);
        lesbar = erg.status == QSettings::NoError;
        for (const figures::Einstellungswert& w : figures::einstellungsTabelle())
            pruefen(w.gueltig(w.wert(gelesen)));
        pruefen(erg.gelesen + erg.fehlend + erg.verworfen.size() ==
                static_cast<qsizetype>(figures::einstellungsTabelle().size()));
        for (const QString& key : speicher.allKeys())
            if (!unserSchluessel(key) && schlichterSchluessel(key))
                fremde[key] = speicher.value(key);

        const ui::Schreibergebnis geschrieben = ui::IniSchreiben(speicher, gelesen);
        if (!geschrieben.ok) {
            // Only a file QSettings could not parse is refused.
            pruefen(!lesbar || speicher.status() != QSettings::NoError);
            return 0;
        }
    }

    QSettings wieder(pfad, QSettings::IniFormat);
    pruefen(wieder.status() == QSettings::NoError);
    for (const auto& [key, wert] : fremde)
        pruefen(wieder.contains(key) && wieder.value(key) == wert);
    figures::Einstellungssatz zurueck;
    const ui::Leseergebnis erg = ui::IniEinlesen(wieder, vorgaben, zurueck);
    for (const figures::Einstellungswert& w : figures::einstellungsTabelle())
        if (w.schreiben)
            pruefen(w.wert(zurueck) == w.wert(gelesen));
    // Unusable values stay only where the record holds the default.
    for (const QString& key : erg.verworfen) {
        const qsizetype strich = key.indexOf(QLatin1Char('/'));
        const figures::Einstellungswert* w =
            figures::einstellungswertNachName(key.left(strich).toStdString(), key.mid(strich + 1).toStdString());
        pruefen(w && (!w->schreiben || w->wert(gelesen) == w->wert(vorgaben)));
    }
    return 0;
}
