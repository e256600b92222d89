#pragma once
// The long-term dialog (" Eingabe: Langzeitsimulation"): which planets
// (by configuration or one by one), and whether the orbits are filled or
// left standing as orbital spheres. Its controls are the input record: the
// run reads them through eingabe() when it starts.

#include "figures/Langzeitsimulation.h"
#include "ui/Darstellungsdialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {

class TFormLangzeit : public Eingabedialog<figures::LangzeitEingabe> {
public:
    // form1 may be null (tests): then nothing outside the dialog is touched.
    explicit TFormLangzeit(shell::TForm1* form1, QWidget* eltern = nullptr);
    ~TFormLangzeit() override;
    void retranslate() override;

    figures::LangzeitEingabe eingabe() override;
    // Nothing to keep: every step draws the orbits anew.
    bool figurenDrehungMoeglich() const override { return false; }

    // Event handlers.
    void RadioGroupKonfigClick();
    void CheckBoxBuntClick();
    void CheckBoxSphaereClick();
    // The focus left the planet group: with no planet ticked the error box
    // says so and the Earth is ticked.
    void GroupBoxPlanetenExit();

    int konfiguration() const;

    // Controls, for tests.
    QGroupBox* GroupBoxPlaneten = nullptr;
    std::array<QCheckBox*, 9> planeten{}; // CheckBoxMe .. CheckBoxNe, 1 .. 8 (0 unused)
    QGroupBox* RadioGroupKonfig = nullptr;
    std::array<QRadioButton*, 4> konfigurationen{};
    QCheckBox* CheckBoxBunt = nullptr;
    QCheckBox* CheckBoxSphaere = nullptr;
    QLabel* LabelHinweis = nullptr;
    QPushButton* Button1 = nullptr;

    // The error box of an empty selection; tests replace it.
    static std::function<void(QWidget* eltern, const QString& titel, const QString& text)> meldung;

protected:
    // Closing with no planet ticked ticks the Earth, without a message.
    void schliessenRegeln() override;

private:
    bool keinPlanet() const;

    // The watch on the application's focus; cut before the controls go.
    QMetaObject::Connection fokusWache_;
};

} // namespace ui
