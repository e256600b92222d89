// The long-term dialog through real clicks: the configurations and the
// boxes they tick and enable, the two drawing modes that exclude each
// other, the empty selection on leaving the group and on closing, and the
// captions in both languages.
#include "ui/TFormLangzeit.h"

#include "ui/Sprachwechsel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Lz : public ::testing::Test {
protected:
    void SetUp() override
    {
        vorher = sprache::aktuelleSprache();
        ui::Sprachwechsel::instanz().durchlauf(sprache::Sprache::Deutsch);
        alteMeldung = ui::TFormLangzeit::meldung;
        ui::TFormLangzeit::meldung = [this](QWidget*, const QString& titel, const QString& text) {
            meldungen << titel + "|" + text;
        };
        d = std::make_unique<ui::TFormLangzeit>(nullptr);
        d->show();
    }
    void TearDown() override
    {
        d.reset();
        ui::TFormLangzeit::meldung = alteMeldung;
        ui::Sprachwechsel::instanz().durchlauf(vorher);
    }
    std::vector<int> angekreuzt() const
    {
        std::vector<int> v;
        for (int p = 1; p <= 8; ++p)
            if (d->planeten[static_cast<size_t>(p)]->isChecked())
                v.push_back(p);
        return v;
    }
    bool freigegeben() const
    {
        bool alle = true, keine = true;
        for (int p = 1; p <= 8; ++p) {
            alle = alle && d->planeten[static_cast<size_t>(p)]->isEnabled();
            keine = keine && !d->planeten[static_cast<size_t>(p)]->isEnabled();
        }
        EXPECT_TRUE(alle || keine);
        return alle;
    }
    sprache::Sprache vorher{};
    std::function<void(QWidget*, const QString&, const QString&)> alteMeldung;
    QStringList meldungen;
    std::unique_ptr<ui::TFormLangzeit> d;
};

} // namespace

TEST_F(Lz, KonfigurationenKreuzenAnUndGebenFrei)
{
    EXPECT_EQ(angekreuzt(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(freigegeben());
    EXPECT_TRUE(d->konfigurationen[0]->isChecked());
    QTest::mouseClick(d->konfigurationen[1], Qt::LeftButton);
    EXPECT_EQ(angekreuzt(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(freigegeben());
    QTest::mouseClick(d->konfigurationen[2], Qt::LeftButton);
    EXPECT_EQ(angekreuzt(), (std::vector<int>{5, 6, 7, 8}));
    QTest::mouseClick(d->konfigurationen[3], Qt::LeftButton);
    EXPECT_EQ(angekreuzt(), (std::vector<int>{3}));
    EXPECT_TRUE(freigegeben());
    QTest::mouseClick(d->planeten[7], Qt::LeftButton);
    const figures::LangzeitEingabe e = d->eingabe();
    EXPECT_EQ(e.konfiguration, figures::LangzeitEingabe::FreieKonfiguration);
    EXPECT_EQ(figures::LangzeitAuswahl(e),
              (std::array<bool, 9>{false, false, false, true, false, false, false, true, false}));
    QTest::mouseClick(d->konfigurationen[0], Qt::LeftButton);
    EXPECT_EQ(angekreuzt().size(), 8u);
    EXPECT_FALSE(freigegeben());
}

TEST_F(Lz, AusfuellenUndSphaerenSchliessenSichAus)
{
    d->CheckBoxBunt->click();
    EXPECT_TRUE(d->CheckBoxBunt->isChecked());
    d->CheckBoxSphaere->click();
    EXPECT_TRUE(d->CheckBoxSphaere->isChecked());
    EXPECT_FALSE(d->CheckBoxBunt->isChecked());
    d->CheckBoxBunt->click();
    EXPECT_FALSE(d->CheckBoxSphaere->isChecked());
    EXPECT_TRUE(d->eingabe().ausfuellen);
    EXPECT_FALSE(d->eingabe().sphaeren);
}

TEST_F(Lz, OhnePlanetMeldungBeimVerlassenStillBeimSchliessen)
{
    QTest::mouseClick(d->konfigurationen[3], Qt::LeftButton);
    QTest::mouseClick(d->planeten[3], Qt::LeftButton); // the Earth off: none left
    EXPECT_TRUE(angekreuzt().empty());
    d->GroupBoxPlanetenExit();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], QString::fromUtf8(" Eingabe korrigieren|es muß mindestens 1 Planet eingegeben werden   "));
    EXPECT_EQ(angekreuzt(), (std::vector<int>{3}));
    // With a planet ticked, leaving says nothing.
    d->GroupBoxPlanetenExit();
    EXPECT_EQ(meldungen.size(), 1);

    QTest::mouseClick(d->planeten[3], Qt::LeftButton);
    d->close();
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(angekreuzt(), (std::vector<int>{3}));
}

TEST_F(Lz, FokusImPlanetenfeldBeimZerstoerenErreichtDenDialogNichtMehr)
{
    // Destroyed with the focus on a planet box and no planet ticked: the
    // controls go after the dialog's own destructor, and the focus leaving
    // the group then must not reach the dialog (no message, nothing touched;
    // under UBSan the call into the half-destroyed dialog is reported).
    QTest::mouseClick(d->konfigurationen[3], Qt::LeftButton);
    QTest::mouseClick(d->planeten[3], Qt::LeftButton);
    ASSERT_TRUE(angekreuzt().empty());
    d->activateWindow();
    d->planeten[4]->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(d->planeten[4]->hasFocus() || QApplication::focusWidget() == d->planeten[4]);
    d.reset();
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(Lz, BeschriftungenInBeidenSprachen)
{
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(" Eingabe: Langzeitsimulation"));
    EXPECT_EQ(d->RadioGroupKonfig->title(), QString::fromUtf8(" AUSWAHL DER KONFIGURATION "));
    EXPECT_EQ(d->konfigurationen[2]->text(), QString::fromUtf8("Äußeres Planetensystem"));
    EXPECT_EQ(d->CheckBoxSphaere->text(), QString::fromUtf8("Bahnsphären"));
    EXPECT_EQ(d->planeten[8]->text(), QString::fromUtf8("Neptun"));
    EXPECT_EQ(d->Button1->text(), QString::fromUtf8("&Eingabe okay"));
    EXPECT_TRUE(d->LabelHinweis->text().contains(QString::fromUtf8("Annäherung")));
    ui::Sprachwechsel::instanz().durchlauf(sprache::Sprache::Englisch);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(" Input: Long-term simulation"));
    EXPECT_EQ(d->konfigurationen[0]->text(), QString::fromUtf8("All planets (Me - Ne)"));
    EXPECT_EQ(d->CheckBoxBunt->text(), QString::fromUtf8("fill orbits"));
    EXPECT_EQ(d->planeten[8]->text(), QString::fromUtf8("Neptune"));
    EXPECT_TRUE(d->CheckBoxSphaere->toolTip().contains(QString::fromUtf8("zooming")));
}
