/*
 * Builds the settings of two buttons and makes buttons from such settings. common fills in what
 * both share, addSettings and saveSettings supply the caption and font, and create hands the
 * finished bag to a new button.
 */
#include "MainButtons.h"

#include "Button_XP.h"
#include "WindowFonts.h"

namespace quillmoor::MainButtons {

namespace {

constexpr int XpStyle = 3;
constexpr int CustomPointer = 99;

// What both buttons were stored with; keys in lower case, as stored.
PropertyBag common(const QString &caption, const QFont &font)
{
    return PropertyBag{
        {QStringLiteral("caption"), caption},
        {QStringLiteral("buttonstyle"), XpStyle},
        {QStringLiteral("originalpicsizew"), 0},
        {QStringLiteral("originalpicsizeh"), 0},
        {QStringLiteral("font"), font},
        {QStringLiteral("mousepointer"), CustomPointer},
    };
}

} // namespace

PropertyBag addSettings()
{
    // Only this bag is given an "enabled" setting on top of the common ones.
    PropertyBag settings = common(QStringLiteral("ADD NEW ID"), WindowFonts::defaultFont());
    settings.WriteProperty(QStringLiteral("enabled"), false, true);
    return settings;
}

PropertyBag saveSettings()
{
    return common(QStringLiteral("Save"), WindowFonts::arialBold());
}

Button_XP *create(QWidget *parent, const char *name, QRect place, const PropertyBag &settings)
{
    auto *button = new Button_XP(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // The settings are read last, when the button already has its name and place.
    button->ReadProperties(settings);
    return button;
}

} // namespace quillmoor::MainButtons
