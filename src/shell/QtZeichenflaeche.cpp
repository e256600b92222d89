#include "shell/QtZeichenflaeche.h"
#include "shell/Bandstrecke.h"
#include "shell/Pixelmischung.h"
#include "shell/Stapellinien.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPolygon>

#include <array>
#include <limits>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace shell {

namespace {

// Large pictures in huge pages where the system gives them on request: a
// long steep line steps a row (several kB) per pixel, a new small page
// every step, and its blends wait on the address translation. Called on a
// new image before its pixels are first touched; a hint only.
void GrosseSeiten(QImage& bild)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t seite = uintptr_t{2} << 20;
    const auto anfang = reinterpret_cast<uintptr_t>(bild.bits());
    const uintptr_t von = (anfang + seite - 1) & ~(seite - 1);
    const uintptr_t bis = (anfang + static_cast<uintptr_t>(bild.sizeInBytes())) & ~(seite - 1);
    if (bis > von)
        madvise(reinterpret_cast<void*>(von), bis - von, MADV_HUGEPAGE);
#else
    (void)bild;
#endif
}

} // namespace

QColor zuQColor(figures::Farbe f) { return QColor(figures::Rot(f), figures::Gruen(f), figures::Blau(f)); }

QtZeichenflaeche::QtZeichenflaeche(int breite, int hoehe) : bild_(qMax(1, breite), qMax(1, hoehe), QImage::Format_RGB32)
{
    bild_.fill(Qt::black);
    stift_ = QPen(Qt::black, 1);
    pinsel_ = QBrush(Qt::white);
    schrift_ = QFont(sansFamilie(), 8);
}

QtZeichenflaeche::~QtZeichenflaeche()
{
    skizzenMaler_.reset();
    malerBeenden();
}

void QtZeichenflaeche::setzeGroesse(int breite, int hoehe)
{
    breite = qMax(1, breite) * verhaeltnis_;
    hoehe = qMax(1, hoehe) * verhaeltnis_;
    if (breite == bild_.width() && hoehe == bild_.height() && bild_.devicePixelRatio() == verhaeltnis_)
        return;
    malerBeenden();
    skizzenMaler_.reset();
    imCache_ = false;
    cache_ = QImage();
    skizze_ = QImage();
    karte_.clear();
    schichten_.clear();
    benutzt_.clear();
    verbund_ = QImage();
    spannen_.clear();
    bild_ = QImage(breite, hoehe, QImage::Format_RGB32);
    GrosseSeiten(bild_);
    bild_.setDevicePixelRatio(verhaeltnis_);
    bild_.fill(Qt::black);
}

void QtZeichenflaeche::setzeVerhaeltnis(int verhaeltnis)
{
    verhaeltnis = std::clamp(verhaeltnis, 1, 8);
    if (verhaeltnis == verhaeltnis_)
        return;
    const int b = breite(), h = hoehe();
    verhaeltnis_ = verhaeltnis;
    stempel_.clear();
    stiftAnwenden();
    setzeGroesse(b, h);
}

void QtZeichenflaeche::setzeKantenglaettung(bool an)
{
    if (an == kantenglaettung_)
        return;
    kantenglaettung_ = an;
    // The painters take the hint when they start.
    malerBeenden();
    if (skizzenMaler_ && !imCache_)
        skizzenMaler_.reset();
}

QString QtZeichenflaeche::sansFamilie()
{
    static const QString familie = [] {
        const QStringList familien = QFontDatabase::families();
        for (const char* k : {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Arial"})
            if (familien.contains(QString::fromLatin1(k)))
                return QString::fromLatin1(k);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return familie;
}

QString QtZeichenflaeche::symbolFamilie()
{
    static const QString familie = [] {
        const QStringList familien = QFontDatabase::families();
        for (const char* k : {"Symbola", "DejaVu Sans", "Noto Sans Symbols", "Noto Sans Symbols2"})
            if (familien.contains(QString::fromLatin1(k)))
                return QString::fromLatin1(k);
        return sansFamilie();
    }();
    return familie;
}

QPainter& QtZeichenflaeche::maler()
{
    if (!maler_) {
        maler_ = std::make_unique<QPainter>(&bild_);
        maler_->setRenderHint(QPainter::Antialiasing, kantenglaettung_);
        maler_->setRenderHint(QPainter::TextAntialiasing, true);
        maler_->setRenderHint(QPainter::SmoothPixmapTransform, kantenglaettung_);
    }
    maler_->setPen(stift_);
    maler_->setBrush(pinsel_);
    return *maler_;
}

void QtZeichenflaeche::malerBeenden()
{
    if (maler_) {
        maler_->end();
        maler_.reset();
    }
}

void QtZeichenflaeche::fuellen(figures::Farbe farbe)
{
    if (imCache_)
        zwischenspeicherZeigen();
    malerBeenden();
    bild_.fill(zuQColor(farbe));
}

void QtZeichenflaeche::flip()
{
    if (imCache_)
        zwischenspeicherZeigen();
    malerBeenden();
    if (beimFlip_)
        beimFlip_(bild_);
}

QPen QtZeichenflaeche::stiftAus(figures::Farbe farbe, int breite, figures::Stiftstil stil)
{
    Qt::PenStyle s = Qt::SolidLine;
    switch (stil) {
    case figures::Stiftstil::Durchgezogen: s = Qt::SolidLine; break;
    case figures::Stiftstil::Gestrichelt: s = Qt::DashLine; break;
    case figures::Stiftstil::Gepunktet: s = Qt::DotLine; break;
    case figures::Stiftstil::StrichPunkt: s = Qt::DashDotLine; break;
    case figures::Stiftstil::StrichPunktPunkt: s = Qt::DashDotDotLine; break;
    case figures::Stiftstil::Keiner: s = Qt::NoPen; break;
    }
    QPen stift(zuQColor(farbe), qMax(0, breite), s, Qt::RoundCap, Qt::RoundJoin);
    // Width 1 is a cosmetic one-pixel pen, as on the original surface.
    if (breite <= 1)
        stift.setWidth(0);
    return stift;
}

void QtZeichenflaeche::stift(figures::Farbe farbe, int breite, figures::Stiftstil stil)
{
    stiftFarbe_ = farbe;
    stiftBreite_ = breite;
    stiftStil_ = stil;
    stiftAnwenden();
}

void QtZeichenflaeche::stiftAnwenden()
{
    stift_ = stiftAus(stiftFarbe_, stiftBreite_, stiftStil_);
    // The one-pixel pen is one logical pixel wide: `verhaeltnis` device
    // pixels (a cosmetic pen would stay one device pixel thin).
    if (verhaeltnis_ > 1 && stift_.width() == 0)
        stift_.setWidth(1);
}

void QtZeichenflaeche::pinsel(figures::Farbe farbe, figures::Pinselstil stil)
{
    pinsel_ = stil == figures::Pinselstil::Voll ? QBrush(zuQColor(farbe)) : QBrush(Qt::NoBrush);
}

void QtZeichenflaeche::bewegeZu(int x, int y) { position_ = QPoint(x, y); }

void QtZeichenflaeche::linieZu(int x, int y)
{
    const QPoint ziel(x, y);
    QPainter& p = imCache_ ? skizzenMaler(QRect(position_, ziel).normalized()) : maler();
    p.drawLine(position_, ziel);
    position_ = ziel;
}

void QtZeichenflaeche::ellipse(int x1, int y1, int x2, int y2)
{
    // Right and bottom edges are exclusive, as on the original canvas.
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (stempelZeichnen(r))
        return;
    QPainter& p = imCache_ ? skizzenMaler(r.normalized()) : maler();
    p.drawEllipse(r);
}

bool QtZeichenflaeche::stempelZeichnen(const QRect& r)
{
    // Small discs with opaque solid pens, as the figures draw by the
    // thousand: QPainter draws the disc once into a stamp, which is then set
    // at every place (its pixels do not depend on the place, only on the
    // size and the pens).
    // With smooth lines the stamp holds the disc's coverage, blended at each
    // place: QPainter's coverage of a disc does not depend on its place
    // either, as the corners are whole (logical and device) pixels.
    const bool glatt = imCache_ ? cacheGlatt_ : kantenglaettung_;
    if (r.width() <= 0 || r.height() <= 0 || r.width() > 64 || r.height() > 64)
        return false;
    const bool stiftEinfach = stift_.style() == Qt::SolidLine || stift_.style() == Qt::NoPen;
    const bool pinselEinfach = pinsel_.style() == Qt::SolidPattern || pinsel_.style() == Qt::NoBrush;
    if (!stiftEinfach || !pinselEinfach || (stift_.style() != Qt::NoPen && stift_.color().alpha() != 255) ||
        (pinsel_.style() != Qt::NoBrush && pinsel_.color().alpha() != 255))
        return false;
    const Stempelschluessel schluessel{r.width(),
                                       r.height(),
                                       stift_.style() == Qt::NoPen ? 0u : stift_.color().rgb(),
                                       stift_.style() == Qt::NoPen ? -1 : stift_.width(),
                                       pinsel_.style() == Qt::NoBrush ? 0u : pinsel_.color().rgb(),
                                       pinsel_.style() == Qt::NoBrush,
                                       glatt};
    Stempel* st = nullptr;
    for (Stempel& k : stempel_)
        if (k.schluessel == schluessel)
            st = &k;
    if (!st) {
        if (stempel_.size() >= 16)
            stempel_.erase(stempel_.begin());
        Stempel neu;
        neu.schluessel = schluessel;
        neu.rand = stift_.width() + 2;
        const int v = verhaeltnis_;
        neu.bild = QImage((r.width() + 2 * neu.rand) * v, (r.height() + 2 * neu.rand) * v,
                          QImage::Format_ARGB32_Premultiplied);
        neu.bild.setDevicePixelRatio(v);
        neu.bild.fill(0);
        QPainter p(&neu.bild);
        p.setRenderHint(QPainter::Antialiasing, glatt);
        p.setPen(stift_);
        p.setBrush(pinsel_);
        p.drawEllipse(QRect(neu.rand, neu.rand, r.width(), r.height()));
        p.end();
        stempel_.push_back(std::move(neu));
        st = &stempel_.back();
    }
    if (imCache_)
        skizzeUebernehmen();
    else
        malerBeenden();
    const int x0 = (r.left() - st->rand) * verhaeltnis_, y0 = (r.top() - st->rand) * verhaeltnis_;
    if (glatt) {
        QImage& ziel = glatterCache() ? schicht(ebene_) : bild_;
        const int w = ziel.width(), h = ziel.height();
        auto* bits = reinterpret_cast<uint32_t*>(ziel.bits());
        const int sb = st->bild.width();
        for (int sy = 0; sy < st->bild.height(); ++sy) {
            const int y = y0 + sy;
            if (y < 0 || y >= h)
                continue;
            const auto* q = reinterpret_cast<const uint32_t*>(st->bild.constScanLine(sy));
            uint32_t* zeile = bits + static_cast<size_t>(y) * static_cast<size_t>(w);
            const int von = std::max(0, -x0), bis = std::min(sb, w - x0);
            for (int sx = von; sx < bis; ++sx)
                if (q[sx] != 0)
                    zeile[x0 + sx] = UeberMischen(zeile[x0 + sx], q[sx]);
            if (glatterCache() && von < bis)
                spanneMarkieren(y, x0 + von, x0 + bis);
        }
        return true;
    }
    QImage& ziel = imCache_ ? cache_ : bild_;
    const int w = ziel.width(), h = ziel.height();
    auto* bits = reinterpret_cast<uint32_t*>(ziel.bits());
    const uint8_t e = ebene_;
    for (int sy = 0; sy < st->bild.height(); ++sy) {
        const int y = y0 + sy;
        if (y < 0 || y >= h)
            continue;
        const auto* q = reinterpret_cast<const uint32_t*>(st->bild.constScanLine(sy));
        uint32_t* zeile = bits + static_cast<size_t>(y) * static_cast<size_t>(w);
        uint8_t* k = imCache_ ? karte_.data() + static_cast<size_t>(y) * static_cast<size_t>(w) : nullptr;
        for (int sx = 0; sx < st->bild.width(); ++sx) {
            const int x = x0 + sx;
            if (x < 0 || x >= w || q[sx] == 0)
                continue;
            if (k) {
                if (k[x] > e)
                    continue;
                k[x] = e;
            }
            zeile[x] = q[sx] | 0xFF000000u;
        }
    }
    if (imCache_)
        hoechsteEbene_ = std::max(hoechsteEbene_, e);
    return true;
}

void QtZeichenflaeche::polygon(const std::vector<figures::Punkt>& punkte)
{
    QPolygon p;
    p.reserve(static_cast<int>(punkte.size()));
    for (const auto& q : punkte)
        p << QPoint(q.x, q.y);
    QPainter& m = imCache_ ? skizzenMaler(p.boundingRect()) : maler();
    m.drawPolygon(p);
}

void QtZeichenflaeche::polylinie(const std::vector<figures::Punkt>& punkte)
{
    QPolygon p;
    p.reserve(static_cast<int>(punkte.size()));
    for (const auto& q : punkte)
        p << QPoint(q.x, q.y);
    QPainter& m = imCache_ ? skizzenMaler(p.boundingRect()) : maler();
    m.drawPolyline(p);
}

QRect QtZeichenflaeche::stiftRahmen(const QRect& r) const
{
    const int rand = stift_.width() + 2;
    return r.adjusted(-rand, -rand, rand, rand);
}

QPainter& QtZeichenflaeche::skizzenMaler(const QRect& bereich)
{
    if (!skizzenMaler_) {
        skizzenMaler_ = std::make_unique<QPainter>(&skizze_);
        skizzenMaler_->setRenderHint(QPainter::Antialiasing, cacheGlatt_);
        skizzenMaler_->setRenderHint(QPainter::TextAntialiasing, true);
        skizzenMaler_->setRenderHint(QPainter::SmoothPixmapTransform, cacheGlatt_);
    }
    skizzenMaler_->setPen(stift_);
    skizzenMaler_->setBrush(pinsel_);
    skizzeRect_ |= geraet(stiftRahmen(bereich)) & skizze_.rect();
    return *skizzenMaler_;
}

void QtZeichenflaeche::skizzeUebernehmen()
{
    if (skizzenMaler_) {
        skizzenMaler_->end();
        skizzenMaler_.reset();
    }
    if (skizzeRect_.isEmpty())
        return;
    if (cacheGlatt_) {
        // Laid over the layer's image; the scratch is cleared behind.
        QImage& ziel = schicht(ebene_);
        const int l = skizzeRect_.left(), r = skizzeRect_.right();
        for (int y = skizzeRect_.top(); y <= skizzeRect_.bottom(); ++y) {
            auto* quelle = reinterpret_cast<uint32_t*>(skizze_.scanLine(y));
            auto* z = reinterpret_cast<uint32_t*>(ziel.scanLine(y));
            int von = r + 1, bis = l;
            for (int x = l; x <= r; ++x) {
                const uint32_t q = quelle[x];
                if (q == 0)
                    continue;
                quelle[x] = 0;
                z[x] = UeberMischen(z[x], q);
                von = std::min(von, x);
                bis = x + 1;
            }
            if (von < bis)
                spanneMarkieren(y, von, bis);
        }
        skizzeRect_ = QRect();
        return;
    }
    // Every pixel the primitives touched goes into the cache unless a
    // higher layer lies there already; the scratch is cleared behind.
    const int w = cache_.width();
    auto* ziel = reinterpret_cast<uint32_t*>(cache_.bits());
    const qsizetype zielZeile = cache_.bytesPerLine() / 4;
    for (int y = skizzeRect_.top(); y <= skizzeRect_.bottom(); ++y) {
        auto* quelle = reinterpret_cast<uint32_t*>(skizze_.scanLine(y));
        uint32_t* z = ziel + y * zielZeile;
        uint8_t* k = karte_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
        for (int x = skizzeRect_.left(); x <= skizzeRect_.right(); ++x) {
            const uint32_t q = quelle[x];
            if (q == 0)
                continue;
            quelle[x] = 0;
            if (k[x] > ebene_)
                continue;
            const uint32_t a = q >> 24;
            if (a == 255) {
                z[x] = q;
            } else {
                // Partly covered (text): blended over what is there.
                const uint32_t d = z[x], na = 255 - a;
                const auto kanal = [&](int shift) {
                    return ((((d >> shift) & 0xFF) * na + 127) / 255 + ((q >> shift) & 0xFF)) & 0xFF;
                };
                z[x] = 0xFF000000u | (kanal(16) << 16) | (kanal(8) << 8) | kanal(0);
            }
            k[x] = ebene_;
        }
    }
    hoechsteEbene_ = std::max(hoechsteEbene_, ebene_);
    skizzeRect_ = QRect();
}

void QtZeichenflaeche::zwischenspeicherNeu()
{
    malerBeenden();
    skizzenMaler_.reset();
    if (cache_.size() != bild_.size()) {
        cache_ = QImage(bild_.size(), QImage::Format_RGB32);
        GrosseSeiten(cache_);
        skizze_ = QImage(bild_.size(), QImage::Format_ARGB32_Premultiplied);
        skizze_.fill(0);
        karte_.clear();
        schichten_.clear();
        benutzt_.clear();
        verbund_ = QImage();
    }
    skizze_.setDevicePixelRatio(verhaeltnis_);
    skizzeRect_ = QRect();
    const uchar* quelle = std::as_const(bild_).bits();
    std::copy(quelle, quelle + bild_.sizeInBytes(), cache_.bits());
    cacheGlatt_ = kantenglaettung_;
    if (cacheGlatt_) {
        for (uint8_t e : benutzt_)
            schichten_[e].fill(0);
        benutzt_.clear();
        if (verbund_.size() != bild_.size()) {
            verbund_ = QImage(bild_.size(), QImage::Format_RGB32);
            GrosseSeiten(verbund_);
        }
        spannen_.assign(static_cast<size_t>(bild_.height()), {bild_.width(), 0});
        allesErneuern_ = true;
    } else {
        karte_.assign(static_cast<size_t>(bild_.width()) * static_cast<size_t>(bild_.height()), 0);
    }
    hoechsteEbene_ = 0;
    imCache_ = true;
    ebene_ = 1;
}

void QtZeichenflaeche::zwischenspeicherFortsetzen()
{
    if (cache_.size() != bild_.size()) {
        zwischenspeicherNeu();
        return;
    }
    malerBeenden();
    imCache_ = true;
}

QImage& QtZeichenflaeche::schicht(uint8_t e)
{
    if (e <= 1)
        return cache_;
    if (schichten_.size() <= e)
        schichten_.resize(256);
    QImage& s = schichten_[e];
    if (s.size() != cache_.size()) {
        s = QImage(cache_.size(), QImage::Format_ARGB32_Premultiplied);
        GrosseSeiten(s);
        s.fill(0);
    }
    if (std::find(benutzt_.begin(), benutzt_.end(), e) == benutzt_.end()) {
        benutzt_.insert(std::upper_bound(benutzt_.begin(), benutzt_.end(), e), e);
        // A layer new to the composite: its pixels are all transparent, so
        // nothing shown changes yet.
    }
    return s;
}

void QtZeichenflaeche::spanneMarkieren(int y, int x0, int x1)
{
    auto& s = spannen_[static_cast<size_t>(y)];
    s.first = std::min(s.first, x0);
    s.second = std::max(s.second, x1);
}

void QtZeichenflaeche::verbundErneuern()
{
    // The composite in the changed spans: the base, then every layer over
    // it in ascending order.
    const int w = cache_.width(), h = cache_.height();
    auto* verbund = reinterpret_cast<uint32_t*>(verbund_.bits());
    const auto* basis = reinterpret_cast<const uint32_t*>(std::as_const(cache_).bits());
    std::vector<const uint32_t*> schichten;
    for (uint8_t e : benutzt_)
        schichten.push_back(reinterpret_cast<const uint32_t*>(std::as_const(schichten_[e]).bits()));
    const bool alles = allesErneuern_;
    const auto zeilen = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            auto& sp = spannen_[static_cast<size_t>(y)];
            const int von = alles ? 0 : sp.first, bis = alles ? w : sp.second;
            sp = {w, 0};
            if (von >= bis)
                continue;
            const size_t zeile = static_cast<size_t>(y) * static_cast<size_t>(w);
            uint32_t* z = verbund + zeile;
            std::copy(basis + zeile + von, basis + zeile + bis, z + von);
            for (const uint32_t* schicht : schichten) {
                const uint32_t* l = schicht + zeile;
                for (int x = von; x < bis; ++x)
                    if (l[x] != 0)
                        z[x] = UeberMischen(z[x], l[x]);
            }
        }
    };
    // All of it after a rebuild: in strips over the cores (each row is its
    // own). Only the changed spans while the figure grows: a few rows.
    stapellinien::InStreifen(w, h, alles ? std::numeric_limits<size_t>::max() : 0, zeilen);
    allesErneuern_ = false;
}

void QtZeichenflaeche::ebene(int nr)
{
    if (imCache_)
        skizzeUebernehmen();
    ebene_ = static_cast<uint8_t>(std::clamp(nr, 1, 255));
}

void QtZeichenflaeche::zwischenspeicherZeigen()
{
    if (!imCache_)
        return;
    skizzeUebernehmen();
    imCache_ = false;
    malerBeenden();
    if (cacheGlatt_)
        verbundErneuern();
    const QImage& fertig = cacheGlatt_ ? verbund_ : cache_;
    const uchar* quelle = fertig.bits();
    std::copy(quelle, quelle + fertig.sizeInBytes(), bild_.bits());
}

const Paartafel& QtZeichenflaeche::paartafel(uint32_t farbe)
{
    if (!paartafel_ || paartafel_->farbe != farbe)
        paartafel_ = std::make_unique<Paartafel>(farbe);
    return *paartafel_;
}

void QtZeichenflaeche::linien(const std::vector<figures::Punkt>& punkte)
{
    using namespace stapellinien;
    const bool einfach = stift_.style() == Qt::SolidLine && stiftBreite_ <= 1 && stift_.color().alpha() == 255;
    if (!einfach) {
        Zeichenflaeche::linien(punkte);
        return;
    }
    const uint32_t farbe = stift_.color().rgb();
    const int w = bild_.width(), h = bild_.height();
    const bool glatt = imCache_ ? cacheGlatt_ : kantenglaettung_;
    if (glatt || verhaeltnis_ > 1) {
        if (imCache_)
            skizzeUebernehmen();
        else
            malerBeenden();
        if (glatt && imCache_) {
            // Into the layer's own image; the composite is renewed where
            // pixels changed.
            QImage& ziel = schicht(ebene_);
            auto* bits = reinterpret_cast<uint32_t*>(ziel.bits());
            auto* sp = spannen_.data();
            const bool markieren = !allesErneuern_;
            const auto setzen = [=](int x, int y, uint32_t a) {
                uint32_t& z = bits[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                z = Mischen(z, farbe, a);
                if (markieren) {
                    auto& s = sp[y];
                    s.first = std::min(s.first, x);
                    s.second = std::max(s.second, x + 1);
                }
            };
            if (markieren) {
                BandStrecken<true>(w, h, verhaeltnis_, punkte, setzen, bits);
            } else {
                const auto setzenI = [=](size_t i, uint32_t a) { bits[i] = Mischen(bits[i], farbe, a); };
                const Paartafel& t = paartafel(farbe);
                const auto paarI = [=, &t](size_t i, size_t j, uint32_t a) { MischenPaar(t, bits, i, j, a); };
                BandStrecken<true>(w, h, verhaeltnis_, punkte, setzen, bits, setzenI, paarI);
            }
        } else if (glatt) {
            auto* bits = reinterpret_cast<uint32_t*>(bild_.bits());
            const auto setzen = [=](int x, int y, uint32_t a) {
                uint32_t& z = bits[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                z = Mischen(z, farbe, a);
            };
            const auto setzenI = [=](size_t i, uint32_t a) { bits[i] = Mischen(bits[i], farbe, a); };
            const Paartafel& t = paartafel(farbe);
            const auto paarI = [=, &t](size_t i, size_t j, uint32_t a) { MischenPaar(t, bits, i, j, a); };
            BandStrecken<true>(w, h, verhaeltnis_, punkte, setzen, bits, setzenI, paarI);
        } else if (imCache_) {
            // Aliased, wider than one device pixel: by the layer rule.
            auto* bits = reinterpret_cast<uint32_t*>(cache_.bits());
            uint8_t* karte = karte_.data();
            const uint8_t e = ebene_;
            const auto setzenI = [=](size_t i, uint32_t) {
                if (karte[i] <= e) {
                    karte[i] = e;
                    bits[i] = farbe;
                }
            };
            const auto setzen = [=](int x, int y, uint32_t a) {
                setzenI(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x), a);
            };
            BandStrecken<false>(w, h, verhaeltnis_, punkte, setzen, bits, setzenI);
            hoechsteEbene_ = std::max(hoechsteEbene_, e);
        } else {
            auto* bits = reinterpret_cast<uint32_t*>(bild_.bits());
            const auto setzen = [=](int x, int y, uint32_t) {
                bits[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = farbe;
            };
            const auto setzenI = [=](size_t i, uint32_t) { bits[i] = farbe; };
            BandStrecken<false>(w, h, verhaeltnis_, punkte, setzen, bits, setzenI);
        }
        if (!punkte.empty())
            position_ = QPoint(punkte.back().x, punkte.back().y);
        return;
    }
    if (imCache_) {
        // Into the cache by the layer rule.
        skizzeUebernehmen();
        // 32-bit rows hold exactly `w` pixels: one index for the image and the map.
        auto* bits = reinterpret_cast<uint32_t*>(cache_.bits());
        uint8_t* karte = karte_.data();
        const uint8_t e = ebene_;
        if (e > hoechsteEbene_ && e == 1) {
            // Nothing above yet, and layer 1 is as low as the background for
            // every later test: no need to mark it.
            const auto setzen = [=](size_t i) { bits[i] = farbe; };
            Strecken(w, h, punkte, setzen);
        } else if (e > hoechsteEbene_) {
            const auto setzen = [=](size_t i) {
                karte[i] = e;
                bits[i] = farbe;
            };
            Strecken(w, h, punkte, setzen);
        } else {
            const auto setzen = [=](size_t i) {
                if (karte[i] <= e) {
                    karte[i] = e;
                    bits[i] = farbe;
                }
            };
            Strecken(w, h, punkte, setzen);
        }
        hoechsteEbene_ = std::max(hoechsteEbene_, e);
    } else {
        malerBeenden();
        auto* bits = reinterpret_cast<uint32_t*>(bild_.bits());
        const auto setzen = [=](size_t i) { bits[i] = farbe; };
        Strecken(w, h, punkte, setzen);
    }
    if (!punkte.empty())
        position_ = QPoint(punkte.back().x, punkte.back().y);
}

QFont QtZeichenflaeche::schriftAus(const figures::Schrift& s)
{
    QString familie = sansFamilie();
    if (s.name == "wingdings" || s.name == "Symbol" || s.name == "Tierkreis")
        familie = symbolFamilie();
    QFont f(familie);
    f.setPointSize(qMax(1, s.groesse));
    f.setBold(s.fett);
    return f;
}

void QtZeichenflaeche::schrift(const figures::Schrift& s)
{
    schrift_ = schriftAus(s);
    schriftFarbe_ = zuQColor(s.farbe);
}

void QtZeichenflaeche::textAus(int x, int y, const std::string& text)
{
    const QString t = QString::fromStdString(text);
    QFontMetrics fm(schrift_, &bild_);
    QRect r(x, y, fm.horizontalAdvance(t), fm.height());
    QPainter& p = imCache_ ? skizzenMaler(r) : maler();
    p.setFont(schrift_);
    if (pinsel_.style() != Qt::NoBrush)
        p.fillRect(r, pinsel_);
    p.setPen(schriftFarbe_);
    p.drawText(QPoint(x, y + fm.ascent()), t);
    p.setPen(stift_);
}

int QtZeichenflaeche::textBreite(const std::string& text)
{
    QFontMetrics fm(schrift_, &bild_);
    return fm.horizontalAdvance(QString::fromStdString(text));
}

int QtZeichenflaeche::textHoehe(const std::string&)
{
    QFontMetrics fm(schrift_, &bild_);
    return fm.height();
}

const QImage* QtZeichenflaeche::sternbild(int nr)
{
    static std::array<QImage, 3> bilder;
    static std::array<bool, 3> geladen{};
    if (nr < 0 || nr > 2)
        return nullptr;
    if (!geladen[static_cast<size_t>(nr)]) {
        geladen[static_cast<size_t>(nr)] = true;
        QImage b(QStringLiteral(":/sterne/sterne%1.png").arg(nr));
        if (!b.isNull()) {
            // Black is transparent.
            QImage maske = b.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < maske.height(); ++y) {
                auto* zeile = reinterpret_cast<QRgb*>(maske.scanLine(y));
                for (int x = 0; x < maske.width(); ++x)
                    if ((zeile[x] & 0x00FFFFFF) == 0)
                        zeile[x] = 0;
            }
            bilder[static_cast<size_t>(nr)] = maske;
        }
    }
    const QImage& b = bilder[static_cast<size_t>(nr)];
    return b.isNull() ? nullptr : &b;
}

void QtZeichenflaeche::bildZeichnen(int bild, int x, int y)
{
    if (const QImage* b = sternbild(bild)) {
        QPainter& p = imCache_ ? skizzenMaler(QRect(QPoint(x, y), b->size())) : maler();
        p.drawImage(QPoint(x, y), *b);
    }
}

int QtZeichenflaeche::bildBreite(int bild) const
{
    const QImage* b = sternbild(bild);
    return b ? b->width() : 0;
}

int QtZeichenflaeche::bildHoehe(int bild) const
{
    const QImage* b = sternbild(bild);
    return b ? b->height() : 0;
}

} // namespace shell
