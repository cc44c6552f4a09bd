/*
 * Holds the texts of one theme, with one macro list as the source of both the record's colour
 * fields and the table that names them. The list is expanded here into QString members and in
 * colorKeys() into pairs of key text and member pointer, so the loader can fill a record in a loop
 * and texts() can walk it in the same order. Equality rests on texts(), so a colour added to the
 * list is loaded and compared without further code; in this struct only colorCount must change
 * with it.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The colours of one theme in a fixed order, each "r,g,b" or "r,g,b,a" ready to be the argument of
// "rgb(%1)" in a style sheet, then the theme's font family. A key the theme file lacks stays empty.
#define TOVREL_THEME_COLOR_KEYS(X)                                                                           \
    X(TextDefaultColor)                                                                                      \
    X(TextHoverColor)                                                                                        \
    X(TextCheckedColor)                                                                                      \
    X(AllBgColor)                                                                                            \
    X(AllThemeColor)                                                                                         \
    X(AllScrollBgColor)                                                                                      \
    X(AllScrollBarColorDef)                                                                                  \
    X(AllScrollBarColorHover)                                                                                \
    X(MainWidgetBgColor)                                                                                     \
    X(MainWidgetBorderColor)                                                                                 \
    X(MainWidgetTitleColorStart)                                                                             \
    X(MainWidgetTitleColorStop)                                                                              \
    X(DeviceBorderColor)                                                                                     \
    X(DeviceLeftBgColor)                                                                                     \
    X(DeviceRightBgColor)                                                                                    \
    X(DeviceListAreaDefaultBgColor)                                                                          \
    X(DeviceSoftkeyboardButColor)                                                                            \
    X(DeviceSoftkeyboardButDefaultTextColor)                                                                 \
    X(DeviceSliderHorizontalVerticalColor)                                                                   \
    X(DeviceSliderEllipseColor)                                                                              \
    X(MacroBorderColor)                                                                                      \
    X(MacroLeftBgColor)                                                                                      \
    X(MacroCenterBgColor)                                                                                    \
    X(MacroRightBgColor)                                                                                     \
    X(MacroListItemTextColor)                                                                                \
    X(MacroListItemSelectedColor)                                                                            \
    X(MacroListItemHoverColor)                                                                               \
    X(SettingsTitleColorStart)                                                                               \
    X(SettingsTitleColorStop)                                                                                \
    X(SettingsBgColor)                                                                                       \
    X(SettingsBorderColor)                                                                                   \
    X(SettingsControlBorderColor)                                                                            \
    X(SettingsControlDefaultColor)                                                                           \
    X(SettingsControlHoverBgColor)                                                                           \
    X(SettingsControlSelectedBgColor)                                                                        \
    X(UpgradeBgColor)                                                                                        \
    X(UpgradeBorderColor)                                                                                    \
    X(UpgradeItemBorderColor)                                                                                \
    X(UpgradeProgressBarTopColor)                                                                            \
    X(UpgradeProgressBarBottomColor)                                                                         \
    X(MagneticAxisTravelValueColor)                                                                          \
    X(QuickTriggerPressColor)                                                                                \
    X(QuickTriggerReleaseColor)                                                                              \
    X(QuickTriggerPressAndReleaseColor)                                                                      \
    X(QuickTriggerPressAndReleaseBgColor)                                                                    \
    X(CustomButtonEffectColor)                                                                               \
    X(CustomButtonEffectBorderColor)                                                                         \
    X(CustomButtonSelectBgColor)                                                                             \
    X(CustomButtonHoverBgColor)                                                                              \
    X(CustomButtonLeaveBgColor)                                                                              \
    X(DeviceRightBottomBgColor)

struct themeColorInfo
{
// Turns each list entry into a member: X(TextDefaultColor) becomes "QString TextDefaultColor;".
// The semicolon belongs to this macro because the list puts nothing between its entries. The
// helper is undefined straight after use, while the list stays defined for colorKeys().
#define TOVREL_THEME_MEMBER(name) QString name;
    TOVREL_THEME_COLOR_KEYS(TOVREL_THEME_MEMBER)
#undef TOVREL_THEME_MEMBER
    QString TextFont;

    // Must equal the number of entries in the list. It sizes the table in colorKeys(): a value too
    // small fails to compile for too many initialisers, while one too large compiles but leaves
    // entries at the end with a null key and a null member pointer, which the loops over the table
    // would then use. TextFont is not counted.
    static constexpr int colorCount = 51;

    // Ties a key's spelling in the theme file to the member that holds its text, so loops can
    // reach the fields without naming them.
    struct ColorKey
    {
        // The field's name as a string literal, so it lives as long as the program. The loader
        // looks up "ThemeColor/" plus this text; renaming a field therefore changes the key read
        // from the file.
        const char *key;
        // Points to a member of the type, not to one record's string: it is used with a record, as
        // in colors.*(k.field), so one table serves all records.
        QString themeColorInfo::*field;
    };
    // The colour keys in record order, with the field each one fills.
    static const std::array<ColorKey, colorCount> &colorKeys();

    // Every text in record order, TextFont last (52 texts).
    QStringList texts() const;

    // Compares the spelling of the texts, not the colours they stand for: "1,2,3" and "1, 2, 3"
    // differ. The font counts too.
    bool operator==(const themeColorInfo &other) const
    {
        // Both lists are built in full before they are compared; QString shares its data, so no
        // characters are copied.
        return texts() == other.texts();
    }
    bool operator!=(const themeColorInfo &other) const
    {
        // Defined through == so that the two cannot disagree.
        return !(*this == other);
    }
};
