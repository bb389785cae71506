#pragma once

#include "toolkit/controls.h"

// The version box. Its close box returns to the options dialog; its OK button ends the program.
class VersionForm : public toolkit::Form {
  public:
    VersionForm()
        : Form({toolkit::WindowKind::kFixedDialog, "Version-Info", "version_icon", 4380, 4545}) {}

  private:
    using Label = toolkit::Label;
    using enum toolkit::TextLayout;
    static constexpr toolkit::Font kHeading{.face = "MS Sans Serif", .underlined = true};
    static constexpr toolkit::Font kTitle{
        .face = "Calisto MT", .points = 15.75, .bold = true, .serif = true};

    // clang-format off
    toolkit::CommandButton btnVersionOKbutton
                 {this, {3000, 3960, 1215, 495}, "OK", &VersionForm::btnVersionOKbutton_Click};
    Label Label13{this, { 120, 2160, 4095, 255}, "- Now Windows 98 compatible"};
    Label Label12{this, { 120, 3600, 4095, 255}, "Thank you for watching."};
    Label Label9 {this, { 120, 4080, 1455, 195}, "Date : 22 June 1999", kAutoSize};
    Label Label11{this, { 120, 3240, 4095, 255}, "- Scripted keys and clicks in every window"};
    Label Label10{this, { 120, 3000, 4095, 255}, "- An automated viewer of all nine flights"};
    Label Label8 {this, { 120, 2640, 4095, 255}, "Beta Test by :", kLeft, kHeading};
    Label Label4 {this, { 120, 1800, 4095, 255}, "Changes to Version 1.03 :", kLeft, kHeading};
    Label Label3 {this, { 120, 1080, 4095, 495}, "The whole program is this one file:\n"
                                                 "there is nothing else to download.", kCentred};
    Label Label2 {this, { 120,  720, 4095, 255}, "SCREEN SAVER Version 1.04", kCentred};
    Label Label1 {this, { 240,  240, 3855, 375}, "VORTANIS", kCentred, kTitle};
    // clang-format on

    void btnVersionOKbutton_Click();
};

extern VersionForm frmVersion;
