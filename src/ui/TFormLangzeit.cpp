#include "ui/TFormLangzeit.h"

#include "sprache/Koerpernamen.h"
#include "ui/Sprachwechsel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <string>

namespace ui {

namespace {

const char* const PlanetNamen[9] = {"",           "CheckBoxMe", "CheckBoxVe", "CheckBoxEr", "CheckBoxMa",
                                    "CheckBoxJu", "CheckBoxSa", "CheckBoxUr", "CheckBoxNe"};

QString Q(const char* schluessel) { return TQ(schluessel); }

} // namespace

std::function<void(QWidget*, const QString&, const QString&)> TFormLangzeit::meldung =
    [](QWidget* eltern, const QString& titel, const QString& text) { QMessageBox::critical(eltern, titel, text); };

TFormLangzeit::TFormLangzeit(shell::TForm1* form1, QWidget* eltern) : Eingabedialog(form1, "TFormLangzeit", eltern)
{
    auto* v = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;

    GroupBoxPlaneten = new QGroupBox(this);
    GroupBoxPlaneten->setObjectName(QStringLiteral("GroupBoxPlaneten"));
    auto* pv = new QVBoxLayout(GroupBoxPlaneten);
    for (int p = 1; p <= 8; ++p) {
        auto* c = new QCheckBox(GroupBoxPlaneten);
        c->setObjectName(QString::fromLatin1(PlanetNamen[p]));
        c->setChecked(true);
        c->setEnabled(false);
        pv->addWidget(c);
        planeten[static_cast<size_t>(p)] = c;
    }
    oben->addWidget(GroupBoxPlaneten);

    auto* rechts = new QVBoxLayout;
    RadioGroupKonfig = new QGroupBox(this);
    RadioGroupKonfig->setObjectName(QStringLiteral("RadioGroupKonfig"));
    auto* kv = new QVBoxLayout(RadioGroupKonfig);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(RadioGroupKonfig);
        kv->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TFormLangzeit::RadioGroupKonfigClick);
        konfigurationen[static_cast<size_t>(i)] = r;
    }
    konfigurationen[0]->setChecked(true);
    rechts->addWidget(RadioGroupKonfig);

    CheckBoxBunt = new QCheckBox(this);
    CheckBoxBunt->setObjectName(QStringLiteral("CheckBoxBunt"));
    CheckBoxSphaere = new QCheckBox(this);
    CheckBoxSphaere->setObjectName(QStringLiteral("CheckBoxSphaere"));
    rechts->addWidget(CheckBoxBunt);
    rechts->addWidget(CheckBoxSphaere);
    rechts->addStretch(1);
    oben->addLayout(rechts);
    v->addLayout(oben);

    LabelHinweis = new QLabel(this);
    LabelHinweis->setObjectName(QStringLiteral("LabelHinweis"));
    LabelHinweis->setWordWrap(true);
    v->addWidget(LabelHinweis);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    v->addWidget(Button1);

    connect(CheckBoxBunt, &QCheckBox::clicked, this, &TFormLangzeit::CheckBoxBuntClick);
    connect(CheckBoxSphaere, &QCheckBox::clicked, this, &TFormLangzeit::CheckBoxSphaereClick);
    connect(Button1, &QPushButton::clicked, this, &TFormLangzeit::eingabeOkay);
    // The group's exit: the focus moves from one of its boxes to a control
    // outside it.
    fokusWache_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        if (alt && GroupBoxPlaneten->isAncestorOf(alt) && !(neu && GroupBoxPlaneten->isAncestorOf(neu)))
            GroupBoxPlanetenExit();
    });

    retranslate();
}

TFormLangzeit::~TFormLangzeit()
{
    // The base classes delete the controls after this destructor; the focus
    // moving off them then must not reach this dialog, which is gone by then.
    disconnect(fokusWache_);
}

void TFormLangzeit::retranslate()
{
    setWindowTitle(Q("dialog.langzeit.titel"));
    GroupBoxPlaneten->setTitle(Q("ue.planeten"));
    for (int p = 1; p <= 8; ++p)
        planeten[static_cast<size_t>(p)]->setText(QString::fromStdString(sprache::koerperName(p)));
    RadioGroupKonfig->setTitle(Q("ue.konfiguration"));
    RadioGroupKonfig->setToolTip(Q("lz.konfiguration.hinweis"));
    for (int i = 0; i < 4; ++i) {
        const std::string k = "lz.konf." + std::to_string(i);
        konfigurationen[static_cast<size_t>(i)]->setText(Q(k.c_str()));
    }
    CheckBoxBunt->setText(Q("lz.bunt"));
    CheckBoxBunt->setToolTip(Q("lz.bunt.hinweis"));
    CheckBoxSphaere->setText(Q("lz.sphaere"));
    CheckBoxSphaere->setToolTip(Q("lz.sphaere.hinweis"));
    LabelHinweis->setText(Q("lz.annaeherung"));
    setToolTip(Q("lz.annaeherung"));
    Button1->setText(Q("ue.okay"));
}

int TFormLangzeit::konfiguration() const
{
    for (int i = 0; i < 4; ++i)
        if (konfigurationen[static_cast<size_t>(i)]->isChecked())
            return i;
    return 0;
}

void TFormLangzeit::RadioGroupKonfigClick()
{
    const int k = konfiguration();
    const bool frei = k == figures::LangzeitEingabe::FreieKonfiguration;
    for (int p = 1; p <= 8; ++p) {
        QCheckBox* c = planeten[static_cast<size_t>(p)];
        const bool an = k == 0 ? true : k == 1 ? p <= 4 : k == 2 ? p >= 5 : p == 3;
        QSignalBlocker b(c);
        c->setChecked(an);
        c->setEnabled(frei);
    }
}

void TFormLangzeit::CheckBoxBuntClick()
{
    if (CheckBoxBunt->isChecked())
        CheckBoxSphaere->setChecked(false);
}

void TFormLangzeit::CheckBoxSphaereClick()
{
    if (CheckBoxSphaere->isChecked())
        CheckBoxBunt->setChecked(false);
}

bool TFormLangzeit::keinPlanet() const
{
    for (int p = 1; p <= 8; ++p)
        if (planeten[static_cast<size_t>(p)]->isChecked())
            return false;
    return true;
}

void TFormLangzeit::GroupBoxPlanetenExit()
{
    if (!keinPlanet())
        return;
    meldung(this, Q("ue.korrigieren"), Q("ue.min1"));
    planeten[3]->setChecked(true);
}

void TFormLangzeit::schliessenRegeln()
{
    if (keinPlanet())
        planeten[3]->setChecked(true);
}

figures::LangzeitEingabe TFormLangzeit::eingabe()
{
    figures::LangzeitEingabe e;
    e.konfiguration = konfiguration();
    for (int p = 1; p <= 8; ++p)
        e.planeten[static_cast<size_t>(p)] = planeten[static_cast<size_t>(p)]->isChecked();
    e.ausfuellen = CheckBoxBunt->isChecked();
    e.sphaeren = CheckBoxSphaere->isChecked();
    return e;
}

} // namespace ui
