// Smooth lines and the device-pixel ratio on the Qt canvas: Wu's batch line
// (coverage per step, ends, clipping, the directions), the option off giving
// the aliased pixels, the cache with smooth lines against frames drawing
// everything, and the geometry at a ratio of 2.
#include "figures/ZweiPlaneten.h"
#include "shell/Bandstrecke.h"
#include "shell/QtZeichenflaeche.h"
#include "shell/Stapellinien.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

using namespace figures;

namespace {

// The calls of one line: coverage by pixel (a pixel covered twice is a
// fault, as is a call outside).
struct Aufnahme {
    std::map<std::pair<int, int>, uint32_t> pixel;
    int doppelt = 0, ausserhalb = 0;
};

Aufnahme Linie(int breite, int yOben, int yUnten, int x0, int y0, int x1, int y1, int dicke, bool glatt)
{
    Aufnahme a;
    const auto setzen = [&](int x, int y, uint32_t c) {
        if (x < 0 || x >= breite || y < yOben || y >= yUnten || c > 255)
            ++a.ausserhalb;
        // A coverage of 0 changes nothing (passed on to keep the loop free
        // of branches).
        if (c == 0)
            return;
        if (!a.pixel.emplace(std::make_pair(x, y), c).second)
            ++a.doppelt;
    };
    if (glatt)
        shell::BandStrecke<true>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, setzen);
    else
        shell::BandStrecke<false>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, setzen);
    return a;
}

// Coverage summed per column (shallow) or row (steep).
std::map<int, uint32_t> Summen(const Aufnahme& a, bool steil)
{
    std::map<int, uint32_t> s;
    for (const auto& [p, c] : a.pixel)
        s[steil ? p.second : p.first] += c;
    return s;
}

} // namespace

TEST(Wulinie, DeckungJeSchrittUndVolleEnden)
{
    // Inside a large area: every step along the major axis carries exactly
    // 255 * width, the two end pixels full coverage; both directions of a
    // line give the same pixels.
    std::mt19937 zufall(11);
    for (int dicke : {1, 2, 3}) {
        for (int n = 0; n < 300; ++n) {
            const int x0 = 200 + static_cast<int>(zufall() % 400), y0 = 200 + static_cast<int>(zufall() % 400);
            const int x1 = 200 + static_cast<int>(zufall() % 400), y1 = 200 + static_cast<int>(zufall() % 400);
            const Aufnahme a = Linie(2000, 0, 2000, x0, y0, x1, y1, dicke, true);
            ASSERT_EQ(a.doppelt, 0);
            ASSERT_EQ(a.ausserhalb, 0);
            const bool steil = std::abs(y1 - y0) > std::abs(x1 - x0);
            const auto s = Summen(a, steil);
            const int laenge = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
            ASSERT_EQ(static_cast<int>(s.size()), laenge + dicke) << x0 << "," << y0 << " " << x1 << "," << y1;
            for (const auto& [k, summe] : s)
                ASSERT_EQ(summe, 255u * static_cast<uint32_t>(dicke)) << "step " << k;
            if (dicke == 1) {
                EXPECT_EQ(a.pixel.at({x0, y0}), 255u);
                EXPECT_EQ(a.pixel.at({x1, y1}), 255u);
            }
            const Aufnahme b = Linie(2000, 0, 2000, x1, y1, x0, y0, dicke, true);
            EXPECT_EQ(a.pixel, b.pixel);
        }
    }
}

TEST(Wulinie, AchsenUndDiagonaleOhneZwischentoene)
{
    // Horizontal, vertical and 45 degree lines fall on whole pixels: full
    // coverage, the pixels of the aliased line, one per step.
    for (auto [x0, y0, x1, y1] : {std::tuple{3, 5, 40, 5}, std::tuple{7, 2, 7, 30}, std::tuple{4, 4, 24, 24},
                                  std::tuple{30, 2, 10, 22}, std::tuple{9, 9, 9, 9}}) {
        const Aufnahme g = Linie(64, 0, 64, x0, y0, x1, y1, 1, true);
        const Aufnahme h = Linie(64, 0, 64, x0, y0, x1, y1, 1, false);
        EXPECT_EQ(g.pixel, h.pixel);
        EXPECT_EQ(static_cast<int>(g.pixel.size()), std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1);
        for (const auto& [p, c] : g.pixel)
            EXPECT_EQ(c, 255u);
    }
    // A shallow line of slope 1/4: the minor pixel's share grows by a
    // quarter per step (255 r / du rounded down).
    const Aufnahme a = Linie(64, 0, 64, 0, 0, 8, 2, 1, true);
    EXPECT_EQ(a.pixel.at({0, 0}), 255u);
    EXPECT_EQ(a.pixel.at({1, 0}), 192u);
    EXPECT_EQ(a.pixel.at({1, 1}), 63u);
    EXPECT_EQ(a.pixel.at({2, 0}), 128u);
    EXPECT_EQ(a.pixel.at({2, 1}), 127u);
    EXPECT_EQ(a.pixel.at({4, 1}), 255u);
    EXPECT_EQ(a.pixel.count({4, 2}), 0u);
    // Falling, the share goes to the pixel above.
    const Aufnahme f = Linie(64, 0, 64, 0, 10, 8, 8, 1, true);
    EXPECT_EQ(f.pixel.at({1, 10}), 192u);
    EXPECT_EQ(f.pixel.at({1, 9}), 63u);
    // Steep: the same by columns.
    const Aufnahme s = Linie(64, 0, 64, 0, 0, 2, 8, 1, true);
    EXPECT_EQ(s.pixel.at({0, 1}), 192u);
    EXPECT_EQ(s.pixel.at({1, 1}), 63u);
}

TEST(Wulinie, AbgeschnittenIstDerTeilDerGanzenLinie)
{
    // Clipped to a window (columns 0 .. 79, rows 20 .. 59): exactly the
    // pixels of the whole line that lie inside, nothing outside, also for
    // ends far away and for the wide band.
    std::mt19937 zufall(5);
    for (int dicke : {1, 2}) {
        for (bool glatt : {true, false}) {
            for (int n = 0; n < 400; ++n) {
                const auto z = [&] { return static_cast<int>(zufall() % 240) - 80; };
                int x0 = z(), y0 = z(), x1 = z(), y1 = z();
                if (n % 7 == 0) {
                    x0 = -2500;
                    y1 = 1800;
                }
                const Aufnahme ganz =
                    Linie(1 << 20, -(1 << 20), 1 << 20, x0 + 200000, y0, x1 + 200000, y1, dicke, glatt);
                const Aufnahme teil = Linie(80, 20, 60, x0, y0, x1, y1, dicke, glatt);
                ASSERT_EQ(teil.ausserhalb, 0);
                ASSERT_EQ(teil.doppelt, 0);
                std::map<std::pair<int, int>, uint32_t> erwartet;
                for (const auto& [p, c] : ganz.pixel) {
                    const int x = p.first - 200000;
                    if (x >= 0 && x < 80 && p.second >= 20 && p.second < 60)
                        erwartet[{x, p.second}] = c;
                }
                ASSERT_EQ(teil.pixel, erwartet) << x0 << "," << y0 << " " << x1 << "," << y1 << " width " << dicke;
            }
        }
    }
}

TEST(Wulinie, SchnellerWegSchreibtDieselbenPixel)
{
    // The fast walk by index must make exactly the calls of the plain one,
    // in the same order: lines inside, across every edge, beyond the clip,
    // with rows clipped as the strips do, at dicke 1 to 3, smooth and
    // aliased.
    using Schreiben = std::vector<std::pair<size_t, uint32_t>>;
    std::mt19937 zufall(17);
    const int breite = 97, hoehe = 83;
    const auto pruefen = [&](long long x0, long long y0, long long x1, long long y1, int dicke, bool glatt,
                             int yOben, int yUnten) {
        Schreiben einfach, schnell;
        const auto alt = [&](int x, int y, uint32_t a) {
            einfach.emplace_back(static_cast<size_t>(y) * breite + static_cast<size_t>(x), a);
        };
        const auto neu = [&](int x, int y, uint32_t a) {
            schnell.emplace_back(static_cast<size_t>(y) * breite + static_cast<size_t>(x), a);
        };
        const auto neuI = [&](size_t i, uint32_t a) {
            ASSERT_LT(i, static_cast<size_t>(breite) * hoehe);
            ASSERT_GE(static_cast<int>(i / breite), yOben);
            ASSERT_LT(static_cast<int>(i / breite), yUnten);
            schnell.emplace_back(i, a);
        };
        const auto vorab = [](size_t) {};
        const shell::Indexschreiber<decltype(neuI), decltype(vorab)> schreiber{neuI, vorab, {}};
        // The same with the two pixels of a smooth width-1 step in one call,
        // and without fetching ahead.
        const auto paarI = [&](size_t i, size_t j, uint32_t w) {
            neuI(i, 255 - w);
            neuI(j, w);
        };
        const shell::Indexschreiber<decltype(neuI), shell::KeinVorabI, decltype(paarI)> paarweise{neuI, {}, paarI};
        Schreiben gepaart;
        if (glatt) {
            shell::BandStrecke<true>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, alt);
            shell::BandStreckeSchnell<true>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, neu, schreiber);
            std::swap(schnell, gepaart);
            shell::BandStreckeSchnell<true>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, neu, paarweise);
        } else {
            shell::BandStrecke<false>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, alt);
            shell::BandStreckeSchnell<false>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, neu, schreiber);
            std::swap(schnell, gepaart);
            shell::BandStreckeSchnell<false>(breite, yOben, yUnten, x0, y0, x1, y1, dicke, neu, paarweise);
        }
        std::swap(schnell, gepaart);
        // In pairs, the pixels of a step may come in another order; each
        // pixel's own sequence must stay.
        const auto jePixel = [](Schreiben w) {
            std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            return w;
        };
        if (jePixel(gepaart) == jePixel(einfach))
            gepaart = einfach;
        return std::tuple(einfach, schnell, gepaart);
    };
    for (int n = 0; n < 3000; ++n) {
        const int dicke = 1 + n % 3;
        const bool glatt = (n / 3) % 2 == 0;
        const int yOben = (n % 5 == 0) ? static_cast<int>(zufall() % 40) : 0;
        const int yUnten = (n % 7 == 0) ? yOben + 1 + static_cast<int>(zufall() % 40) : hoehe;
        const auto koord = [&](int g) { return static_cast<long long>(zufall() % (g * 2 + 40)) - g / 2 - 20; };
        const long long x0 = koord(breite), y0 = koord(hoehe), x1 = koord(breite), y1 = koord(hoehe);
        const auto [einfach, schnell, gepaart] = pruefen(x0, y0, x1, y1, dicke, glatt, yOben, yUnten);
        ASSERT_EQ(einfach, gepaart) << "line " << n << " in pairs";
        ASSERT_EQ(einfach, schnell) << "line " << n << ": (" << x0 << "," << y0 << ")-(" << x1 << "," << y1
                                    << ") dicke " << dicke << (glatt ? " smooth" : " aliased") << " rows " << yOben
                                    << ".." << yUnten;
    }
    // Lines along an axis on and beside every edge of the clip: those just
    // outside must not be written (a row above the band belongs to the other
    // thread; a column left of 0 is the row before's last pixel).
    const int yOben = 30, yUnten = 60;
    for (const bool glatt : {true, false})
        for (int dicke = 1; dicke <= 3; ++dicke)
            for (const int kante : {yOben, yUnten, 0, breite})
                for (int k = kante - 4; k <= kante + 3; ++k)
                    for (const bool waagrecht : {true, false}) {
                        const auto [einfach, schnell, gepaart] =
                            waagrecht ? pruefen(-5, k, breite + 5, k, dicke, glatt, yOben, yUnten)
                                      : pruefen(k, yOben - 7, k, yUnten + 7, dicke, glatt, yOben, yUnten);
                        ASSERT_EQ(einfach, schnell) << (waagrecht ? "row " : "column ") << k << " dicke " << dicke
                                                    << (glatt ? " smooth" : " aliased");
                        ASSERT_EQ(einfach, gepaart) << (waagrecht ? "row " : "column ") << k << " in pairs";
                    }
}

TEST(Wulinie, StreifenMischenJedesPixelWieEinGang)
{
    // Batch lines run in strips of rows (and a thread per core): every
    // pixel must get the same lines' coverages in the same order as one walk
    // of all lines over the whole picture. The "blend" here is a hash that
    // depends on the order; lines cross strip and thread borders, run along
    // them and outside, at ratio 1 and 2.
    const int breite = 2048, hoehe = 300; // strips of 128 rows
    ASSERT_EQ(shell::stapellinien::StreifenHoehe(breite), 128);
    std::mt19937 zufall(23);
    for (const int verhaeltnis : {1, 2}) {
        const int b = breite / verhaeltnis, h = hoehe / verhaeltnis;
        std::vector<Punkt> p;
        for (int i = 0; i < 9000; ++i)
            p.push_back({static_cast<int>(zufall() % (b + 60)) - 30, static_cast<int>(zufall() % (h + 60)) - 30});
        // Horizontal lines on the rows around a strip border.
        for (int y = 126 / verhaeltnis; y < 131 / verhaeltnis + 1; ++y) {
            p.push_back({-5, y});
            p.push_back({b + 5, y});
        }
        std::vector<uint32_t> streifen(static_cast<size_t>(breite) * hoehe, 1), gang(streifen);
        const auto mischen = [](uint32_t& z, uint32_t a) { z = z * 2654435761u + a + 1; };
        const auto setzen = [&](int x, int y, uint32_t a) {
            mischen(streifen[static_cast<size_t>(y) * breite + static_cast<size_t>(x)], a);
        };
        const auto setzenI = [&](size_t i, uint32_t a) { mischen(streifen[i], a); };
        shell::stapellinien::BandStrecken<true>(breite, hoehe, verhaeltnis, p, setzen, streifen.data(), setzenI);
        for (size_t k = 0; k + 1 < p.size(); k += 2)
            shell::BandStrecke<true>(
                breite, 0, hoehe, static_cast<long long>(p[k].x) * verhaeltnis,
                static_cast<long long>(p[k].y) * verhaeltnis, static_cast<long long>(p[k + 1].x) * verhaeltnis,
                static_cast<long long>(p[k + 1].y) * verhaeltnis, verhaeltnis, [&](int x, int y, uint32_t a) {
                    mischen(gang[static_cast<size_t>(y) * breite + static_cast<size_t>(x)], a);
                });
        size_t anders = 0;
        for (size_t i = 0; i < gang.size(); ++i)
            anders += streifen[i] != gang[i] ? 1 : 0;
        EXPECT_EQ(anders, 0U) << "ratio " << verhaeltnis;
        EXPECT_NE(gang, std::vector<uint32_t>(gang.size(), 1));
        if (verhaeltnis != 1)
            continue;
        // The aliased one-pixel lines alike.
        std::vector<uint32_t> alias(gang.size(), 1), aliasGang(gang.size(), 1);
        shell::stapellinien::Strecken(breite, hoehe, p, [&](size_t i) { mischen(alias[i], 0); });
        for (size_t k = 0; k + 1 < p.size(); k += 2)
            shell::stapellinien::Strecke(breite, 0, hoehe, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y,
                                         [&](size_t i) { mischen(aliasGang[i], 0); });
        EXPECT_TRUE(alias == aliasGang);
        EXPECT_NE(aliasGang, std::vector<uint32_t>(gang.size(), 1));
    }
}

TEST(Kantenglaettung, AusGibtDieAliasPixelAn)
{
    // Off (also after having been on), the batch lines are QPainter's
    // aliased one-pixel lines; on, they are smooth: in-between shades, and
    // white on black each pixel's value is its coverage.
    std::vector<Punkt> p;
    std::mt19937 zufall(3);
    for (int i = 0; i < 400; ++i)
        p.push_back({static_cast<int>(zufall() % 220) - 10, static_cast<int>(zufall() % 180) - 10});
    shell::QtZeichenflaeche nie(200, 160), hin(200, 160), an(200, 160);
    hin.setzeKantenglaettung(true);
    hin.setzeKantenglaettung(false);
    an.setzeKantenglaettung(true);
    for (auto* f : {&nie, &hin, &an}) {
        f->fuellen(Schwarz);
        f->stift(0xFFFFFF, 1, Stiftstil::Durchgezogen);
        f->linien(p);
        f->pinsel(0x00FF00, Pinselstil::Voll);
        f->ellipse(50, 50, 58, 58);
        f->flip();
    }
    EXPECT_TRUE(nie.bild() == hin.bild());
    EXPECT_FALSE(nie.bild() == an.bild());
    // Off, every pixel is black or white: nothing blended.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb c = nie.bild().pixel(x, y);
            ASSERT_TRUE(c == 0xFF000000u || c == 0xFFFFFFFFu || c == 0xFF00FF00u) << x << "," << y;
        }

    shell::QtZeichenflaeche glatt(200, 160);
    glatt.setzeKantenglaettung(true);
    glatt.fuellen(Schwarz);
    glatt.stift(0xFFFFFF, 1, Stiftstil::Durchgezogen);
    glatt.linien({{10, 10}, {110, 35}});
    glatt.flip();
    const Aufnahme a = Linie(200, 0, 160, 10, 10, 110, 35, 1, true);
    int grau = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x) {
            const auto it = a.pixel.find({x, y});
            const int c = it == a.pixel.end() ? 0 : static_cast<int>(it->second);
            ASSERT_EQ(qRed(glatt.bild().pixel(x, y)), c) << x << "," << y;
            grau += c > 0 && c < 255;
        }
    EXPECT_GT(grau, 100);
}

TEST(Kantenglaettung, ZweiFaedenWieEiner)
{
    // 10000 lines in one call give the pixels of the same lines in small
    // calls, with the blends in the same order (strips and threads:
    // Wulinie.StreifenMischenJedesPixelWieEinGang).
    std::vector<Punkt> p;
    std::mt19937 zufall(9);
    for (int i = 0; i < 20000; ++i)
        p.push_back({static_cast<int>(zufall() % 340) - 20, static_cast<int>(zufall() % 280) - 20});
    shell::QtZeichenflaeche eins(300, 240), viele(300, 240);
    for (auto* f : {&eins, &viele}) {
        f->setzeKantenglaettung(true);
        f->fuellen(0x202020);
        f->stift(0x40C0FF, 1, Stiftstil::Durchgezogen);
    }
    eins.linien(p);
    for (size_t k = 0; k < p.size(); k += 1000)
        viele.linien(std::vector<Punkt>(p.begin() + static_cast<long>(k), p.begin() + static_cast<long>(k + 1000)));
    eins.flip();
    viele.flip();
    EXPECT_TRUE(eins.bild() == viele.bild());
}

namespace {

Positionsfunktion Planeten()
{
    static astro::Positionsrechner rechner;
    return PositionsfunktionAus(rechner, astro::Rechenoptionen{});
}

// The largest difference of one channel between two pictures.
int Abstand(const QImage& a, const QImage& b)
{
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max(
                {d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

// The rosette three ways, smooth: growing in the cache, every frame built
// again in the cache (the view "changed"), and without the cache.
struct Dreier {
    ZweiPlaneten wachsend, neuAufgebaut, ohne;
    Ansicht a[3];
    shell::QtZeichenflaeche f[3]{shell::QtZeichenflaeche(320, 240), shell::QtZeichenflaeche(320, 240),
                                 shell::QtZeichenflaeche(320, 240)};
    Einstellungssatz s;
    ZweiPlanetenRahmen r;
    ZweiPlanetenZaehler c[3];
    int grenze = 0;   // the largest difference seen against the frame without the cache
    int schranke = 3; // ... and the bound it must keep

    explicit Dreier(const ZweiPlanetenEingabe& e, int schritte)
    {
        ZweiPlanetenlauf l;
        l.schrittgrenze = schritte;
        ohne.zwischenspeicherVerwenden(false);
        ZweiPlaneten* figur[3] = {&wachsend, &neuAufgebaut, &ohne};
        for (int i = 0; i < 3; ++i) {
            a[i].GroesseSetzen(320, 240);
            f[i].setzeKantenglaettung(true);
            EXPECT_TRUE(figur[i]->vorbereiten(e, l, a[i], Planeten()));
        }
        r.sterne = 1;
    }
    void drehen(double x, double y, double z)
    {
        for (Ansicht& v : a)
            v.WinkelSetzenGrad(x, y, z);
    }
    ::testing::AssertionResult schritt(int n)
    {
        ZweiPlaneten* figur[3] = {&wachsend, &neuAufgebaut, &ohne};
        for (int i = 0; i < 3; ++i) {
            c[i].schritt = std::max(c[i].schritt, n);
            ZweiPlanetenRahmen ri = r;
            ri.alleNeuProjizieren = i == 1;
            if (!figur[i]->schritt(c[i], &f[i], a[i], s, ri, nullptr))
                return ::testing::AssertionFailure() << "frame failed at " << n;
        }
        if (f[0].bild() != f[1].bild())
            return ::testing::AssertionFailure()
                   << "grown and rebuilt differ by " << Abstand(f[0].bild(), f[1].bild()) << " at step " << n;
        const int d = Abstand(f[0].bild(), f[2].bild());
        grenze = std::max(grenze, d);
        if (d > schranke)
            return ::testing::AssertionFailure() << "cache and full frame differ by " << d << " at step " << n;
        return ::testing::AssertionSuccess();
    }
};

ZweiPlanetenEingabe Rosette()
{
    ZweiPlanetenEingabe e;
    e.planet1 = 2;
    e.planet2 = 3;
    e.schrittweite = 6;
    e.raumgeraden = e.bahn1 = e.bahn2 = true;
    e.konjunktionsstern = e.oppositionsstern = true;
    e.mittelpunkte = 1;
    return e;
}

} // namespace

TEST(KantenglaettungCache, GewachsenGleichNeuAufgebautUndNaheDemGanzenBild)
{
    // Growing frames are pixel for pixel the frames built again in the
    // cache. Frames drawn without the cache blend each primitive straight
    // onto the picture, the cache blends a higher layer's primitives onto
    // their own transparent layer first: one rounding more per primitive
    // that overlaps another of its layer. Layer 1 (the link lines) is exact;
    // no channel differs by more than 3 levels (measured: 3).
    Dreier d(Rosette(), 500);
    d.r.mittelpunktmodus = Mittelpunktmodus::LinieUndPunkte;
    d.drehen(40, 10, 0);
    for (int n = 0; n <= 200; ++n)
        ASSERT_TRUE(d.schritt(n));
    for (int n = 201; n <= 330; n += 3) {
        d.drehen(40 + n % 30, 10, n % 50);
        ASSERT_TRUE(d.schritt(n));
    }
    for (int n = 331; n <= 500; ++n)
        ASSERT_TRUE(d.schritt(n));
    EXPECT_LE(d.wachsend.neuaufbauten(), 60);
}

TEST(KantenglaettungCache, WechselBautDenCacheNeu)
{
    // Switched while a figure grows in the cache: the next rebuild draws
    // the other way, and until then the cache stays of one kind.
    ZweiPlaneten figur;
    Ansicht a;
    a.GroesseSetzen(240, 180);
    ZweiPlanetenlauf l;
    l.schrittgrenze = 200;
    ASSERT_TRUE(figur.vorbereiten(Rosette(), l, a, Planeten()));
    shell::QtZeichenflaeche f(240, 180), glatt(240, 180), alias(240, 180);
    glatt.setzeKantenglaettung(true);
    Einstellungssatz s;
    ZweiPlanetenRahmen r;
    ZweiPlanetenZaehler c;
    for (int n = 0; n <= 100; ++n) {
        c.schritt = n;
        ASSERT_TRUE(figur.schritt(c, &f, a, s, r, nullptr));
    }
    f.setzeKantenglaettung(true);
    r.alleNeuProjizieren = true;
    ASSERT_TRUE(figur.schritt(c, &f, a, s, r, nullptr));
    ASSERT_TRUE(figur.schritt(c, &glatt, a, s, r, nullptr));
    EXPECT_TRUE(f.bild() == glatt.bild());
    f.setzeKantenglaettung(false);
    ASSERT_TRUE(figur.schritt(c, &f, a, s, r, nullptr));
    ASSERT_TRUE(figur.schritt(c, &alias, a, s, r, nullptr));
    EXPECT_TRUE(f.bild() == alias.bild());
    EXPECT_FALSE(f.bild() == glatt.bild());
}

TEST(Hochaufloesend, VerhaeltnisZweiVerdoppeltDiePixel)
{
    // At ratio 2 the back buffer has twice the pixels each way and says so;
    // figures still see the logical size. A one-pixel line becomes two
    // device pixels wide, whole, not blurred; a disc twice as wide.
    for (bool glatt : {false, true}) {
        shell::QtZeichenflaeche f(100, 80);
        f.setzeKantenglaettung(glatt);
        f.setzeVerhaeltnis(2);
        EXPECT_EQ(f.breite(), 100);
        EXPECT_EQ(f.hoehe(), 80);
        EXPECT_EQ(f.bild().size(), QSize(200, 160));
        EXPECT_EQ(f.bild().devicePixelRatio(), 2.0);
        f.fuellen(Schwarz);
        f.stift(0xFFFFFF, 1, Stiftstil::Durchgezogen);
        f.linien({{10, 10}, {50, 10}, {70, 5}, {70, 30}});
        f.flip();
        const QImage& b = f.bild();
        for (int x = 20; x <= 101; ++x) {
            EXPECT_EQ(b.pixel(x, 20), 0xFFFFFFFFu) << x;
            EXPECT_EQ(b.pixel(x, 21), 0xFFFFFFFFu) << x;
            EXPECT_EQ(b.pixel(x, 19), 0xFF000000u) << x;
            EXPECT_EQ(b.pixel(x, 22), 0xFF000000u) << x;
        }
        EXPECT_EQ(b.pixel(19, 20), 0xFF000000u);
        EXPECT_EQ(b.pixel(102, 20), 0xFF000000u);
        for (int y = 10; y <= 61; ++y) {
            EXPECT_EQ(b.pixel(140, y), 0xFFFFFFFFu) << y;
            EXPECT_EQ(b.pixel(141, y), 0xFFFFFFFFu) << y;
            EXPECT_EQ(b.pixel(139, y), 0xFF000000u) << y;
            EXPECT_EQ(b.pixel(142, y), 0xFF000000u) << y;
        }
        EXPECT_EQ(b.pixel(140, 62), 0xFF000000u);

        // The same disc at ratio 1 and 2: twice the extent each way.
        shell::QtZeichenflaeche e(100, 80);
        e.setzeKantenglaettung(glatt);
        const auto ausdehnung = [](const QImage& bild) {
            QRect r;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (qRed(bild.pixel(x, y)) > 0)
                        r |= QRect(x, y, 1, 1);
            return r;
        };
        for (auto* z : {&e, &f}) {
            z->fuellen(Schwarz);
            z->stift(0xFFFFFF, 1, Stiftstil::Durchgezogen);
            z->pinsel(0xFFFFFF, Pinselstil::Voll);
            z->ellipse(40, 30, 50, 40);
            z->flip();
        }
        const QRect r1 = ausdehnung(e.bild()), r2 = ausdehnung(f.bild());
        // (QPainter's outline of the disc lies on the rectangle's edge: at
        // ratio 2 its two device pixels may reach one beyond each side.)
        EXPECT_NEAR(r2.width(), 2 * r1.width(), 2) << glatt;
        EXPECT_NEAR(r2.height(), 2 * r1.height(), 2) << glatt;
        EXPECT_NEAR(r2.center().x(), 2 * r1.center().x(), 2);
    }
}

TEST(Hochaufloesend, GroesseUndVerhaeltnisBleibenLogisch)
{
    // A resize is in logical pixels; a change of the ratio keeps the
    // logical size; the ratio is kept within 1 .. 8.
    shell::QtZeichenflaeche f(300, 200);
    f.setzeVerhaeltnis(2);
    f.setzeGroesse(320, 240);
    EXPECT_EQ(f.bild().size(), QSize(640, 480));
    f.setzeVerhaeltnis(3);
    EXPECT_EQ(f.breite(), 320);
    EXPECT_EQ(f.bild().size(), QSize(960, 720));
    f.setzeVerhaeltnis(0);
    EXPECT_EQ(f.verhaeltnis(), 1);
    EXPECT_EQ(f.bild().size(), QSize(320, 240));
    f.setzeVerhaeltnis(50);
    EXPECT_EQ(f.verhaeltnis(), 8);
}

TEST(Kantenglaettung, GeglaetteteScheibenWieQPainter)
{
    // Small smooth discs come from a stamp of their coverage blended at each
    // place. QPainter drawing each disc with antialiasing straight onto the
    // opaque picture rounds its blends its own way: at ratio 1 (the
    // one-pixel cosmetic outline) within 4 levels, at ratio 2 within 1,
    // wherever the disc stands, across the edges too. A disc misplaced by a
    // pixel would differ by far more.
    std::mt19937 zufall(17);
    for (int verhaeltnis : {1, 2}) {
        for (int radius : {2, 4, 9}) {
            shell::QtZeichenflaeche f(160, 120);
            f.setzeKantenglaettung(true);
            f.setzeVerhaeltnis(verhaeltnis);
            QImage referenz(160 * verhaeltnis, 120 * verhaeltnis, QImage::Format_RGB32);
            referenz.setDevicePixelRatio(verhaeltnis);
            referenz.fill(QColor(0x20, 0x20, 0x20));
            f.fuellen(0x202020);
            QPainter p(&referenz);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(255, 0, 0), verhaeltnis == 1 ? 0 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(0, 0, 255));
            f.stift(0x0000FF, 1, figures::Stiftstil::Durchgezogen);
            f.pinsel(0xFF0000, figures::Pinselstil::Voll);
            // Apart from each other (each disc one blend), at random offsets
            // within their cells and across the edges.
            const int zelle = 2 * radius + 6;
            for (int y0 = -radius; y0 < 120 + radius; y0 += zelle)
                for (int x0 = -radius; x0 < 160 + radius; x0 += zelle) {
                    const int x = x0 + static_cast<int>(zufall() % 3), y = y0 + static_cast<int>(zufall() % 3);
                    f.ellipse(x - radius, y - radius, x + radius, y + radius);
                    p.drawEllipse(QRect(QPoint(x - radius, y - radius), QPoint(x + radius - 1, y + radius - 1)));
                }
            p.end();
            f.flip();
            EXPECT_LE(Abstand(f.bild(), referenz), verhaeltnis == 1 ? 4 : 1)
                << "ratio " << verhaeltnis << ", radius " << radius;
        }
    }
}
