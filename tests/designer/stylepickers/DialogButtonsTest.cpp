// The "Tamam"/"Vazgeç" row the dialogs share: its captions with and without the Alt keys, the
// accessible names a screen reader speaks, and the result each button gives.

#include "designer/dialogs/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace kalvora::app;

namespace {

// One row per caption style: the expected texts of the two buttons, plus a note of the dialogs
// using that style, which is printed with any failure.
struct ButtonsCase {
    const char* name;
    ButtonKeys keys;
    const char* tamam;
    const char* vazgec;
    const char* source;
};

const ButtonsCase Cases[] = {
    {"Plain", ButtonKeys::Plain, "Tamam", "Vazgeç", "settings and picture export dialogs"},
    {"Underlined", ButtonKeys::Underlined, "&Tamam", "&Vazgeç", "property dialogs, \"Ek Özellikler\", formula builder"},
};

class DialogButtons : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(DialogButtons, CaptionsNamesAndResults)
{
    const ButtonsCase& c = GetParam();
    // Each button gets a fresh dialog, so the result checked comes from that one click alone.
    for (const auto& [index, result] : {std::pair{0, QDialog::Accepted}, std::pair{1, QDialog::Rejected}}) {
        QDialog dialog;
        const QList<QAbstractButton*> buttons = tamamVazgecButtons(dialog, c.keys)->buttons();
        ASSERT_EQ(buttons.size(), 2) << c.source;
        EXPECT_EQ(buttons[0]->text(), QString::fromUtf8(c.tamam)) << c.source;
        EXPECT_EQ(buttons[1]->text(), QString::fromUtf8(c.vazgec)) << c.source;
        // In both styles the accessible names carry no '&'.
        EXPECT_EQ(buttons[0]->accessibleName(), QStringLiteral("Tamam"));
        EXPECT_EQ(buttons[1]->accessibleName(), QStringLiteral("Vazgeç"));
        // Rejected is 0, which is QDialog's starting result. Without -1, the Vazgeç check would
        // pass even if clicking did nothing.
        dialog.setResult(-1);
        buttons[index]->click();
        EXPECT_EQ(dialog.result(), result) << buttons[index]->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DialogButtons, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ButtonsCase>& info) { return info.param.name; });

} // namespace
