#pragma once

#include <array>

#include "services/settings.h"
#include "toolkit/controls.h"

// The options dialog. The choice lives in its option buttons until Ok or Test stores it.
class SetupForm : public toolkit::Form {
  public:
    SetupForm() : Form({toolkit::WindowKind::kFixedSingle, "Setup", "setup_icon", 4695, 6000}) {}

  private:
    using Button = toolkit::CommandButton;
    using Frame = toolkit::Frame;
    using Label = toolkit::Label;
    using Option = toolkit::OptionButton;
    static constexpr auto kCentred = toolkit::TextLayout::kCentred;

    // In focus order.
    // clang-format off
    Button btnTest    {this,   {1800, 5400, 1095,  495}, "&Test",    &SetupForm::btnTest_Click};
    Button btnClose   {this,   {3240, 5400, 1215,  495}, "&Ok",      &SetupForm::btnClose_Click};
    Button bntVersion {this,   { 240, 5400, 1215,  495}, "&Version", &SetupForm::bntVersion_Click};
    Frame  Frame2     {this,   { 240, 4320, 4215,  855}};
    Label  Label1     {this,   { 240, 2280, 4215,  375}, "By the Vortanis developers", kCentred,
                       {.face = "Arial", .points = 12, .bold = true}};
    Label  Label2     {this,   { 240, 2760, 4215,  495},
                       "This screen saver is freeware. Music plays only if\n"
                       "you add the files VN1.mid to VN4.mid.", kCentred};
    Option BGOffOption{Frame2, {2040,  240, 1455,  495}, "B&ackground off", Option::kCleared};
    Option BGOnOption {Frame2, { 240,  240, 1455,  495}, "&Background on",  Option::kSelected};
    Frame  Frame1     {this,   { 240, 3360, 4215,  855}};
    Option lOption    {Frame1, { 240,  240, 1455,  495}, "&Music on",       Option::kSelected};
    Option kOption    {Frame1, {2040,  240, 1455,  495}, "M&usic off",      Option::kCleared};
    toolkit::Image Image1{this, {240,  240, 4215, 1860}, "setup"};
    // clang-format on

    struct Choice {
        Modul1::SettingsCode code;
        Option& music;
        Option& background;
    };
    const std::array<Choice, 4> choices_{{
        {Modul1::kMusicOnly, lOption, BGOffOption},
        {Modul1::kMusicAndBackground, lOption, BGOnOption},
        {Modul1::kNeither, kOption, BGOffOption},
        {Modul1::kBackgroundOnly, kOption, BGOnOption},
    }};

    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;
    void btnClose_Click();
    void btnTest_Click();
    void bntVersion_Click();
    void SaveChoice();
};

extern SetupForm frmSetup;
