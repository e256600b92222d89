#include "shell/Frameprotokoll.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QWidget>

#include <cstdio>

namespace shell {

Frameprotokoll::Frameprotokoll(const QString& datei, QWidget* flaeche, std::function<qint64()> uhr)
    : QObject(flaeche), datei_(datei), flaeche_(flaeche), uhr_(std::move(uhr))
{
    if (!uhr_)
        uhr_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!datei_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered | QIODevice::Text))
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

Frameprotokoll::~Frameprotokoll()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

Frameprotokoll* Frameprotokoll::ausUmgebung(QWidget* flaeche)
{
    const QString datei = qEnvironmentVariable("VELMORA_FRAMEPROTOKOLL");
    if (datei.isEmpty())
        return nullptr;
    auto* p = new Frameprotokoll(datei, flaeche);
    if (!p->offen()) {
        std::fprintf(stderr, "VELMORA_FRAMEPROTOKOLL: cannot write %s\n", datei.toLocal8Bit().constData());
        delete p;
        return nullptr;
    }
    return p;
}

bool Frameprotokoll::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && o->isWindowType()) {
        // A press from the system reaches its window once, before the
        // widgets (which may pass it on to their parents).
        zeile("key");
    } else if (e->type() == QEvent::Paint && o == flaeche_) {
        zeile("frame");
    }
    return false;
}

void Frameprotokoll::zeile(const char* was)
{
    const QByteArray z = QByteArray::number(uhr_()) + ' ' + was + '\n';
    datei_.write(z);
}

} // namespace shell
