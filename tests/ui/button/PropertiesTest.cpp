/*
 * Checks how the button's settings are read from a keyed store, written back, and how setting one
 * affects another. ReadProperties takes a stored value or, where it is missing or unreadable, a
 * default; WriteProperties stores just what differs from the default. Several tests therefore load
 * one bag, save into an empty one and look at what arrives. The fixture collects the names given
 * by PropertyChanged in order, which shows what counts as a change. The button is not shown in
 * these tests, so they need no window on screen.
 */
#include "Button_XP.h"
#include "PropertyBag.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using namespace quillmoor;

namespace {

// The size has a fraction, so it is set as a floating-point number; the whole-number setter could
// not hold 8.25.
QFont StoredFont(const QString &family, bool bold)
{
    QFont font(family);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// The settings the main window keeps for its ADD NEW ID button.
PropertyBag AddButtonSettings()
{
    // Each value differs from its default. One equal to the default would be left out on saving,
    // and the comparison with the saved bag would fail.
    return PropertyBag{
        {QStringLiteral("caption"), QStringLiteral("ADD NEW ID")},
        {QStringLiteral("buttonstyle"), 3},
        {QStringLiteral("originalpicsizew"), 0},
        {QStringLiteral("originalpicsizeh"), 0},
        {QStringLiteral("enabled"), false},
        {QStringLiteral("font"), StoredFont(QStringLiteral("MS Sans Serif"), false)},
        {QStringLiteral("mousepointer"), 99},
    };
}

// Callers care about the size. The fill is there because a new QImage starts with undefined
// pixels.
ButtonPicture SolidBitmap(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return ButtonPicture::Bitmap(image);
}

class ButtonPropertiesTest : public ::testing::Test
{
protected:
    ButtonPropertiesTest()
    {
        // Set before any properties are read, as the name serves as the caption when none is
        // stored.
        button.setObjectName(QStringLiteral("Button_XP1"));
        button.resize(60, 24);
        QObject::connect(&button, &Button_XP::PropertyChanged,
                         [this](const QString &name) { changed.append(name); });
    }

    QWidget host;
    Button_XP button{&host};
    QStringList changed;
};

} // namespace

TEST_F(ButtonPropertiesTest, NewInstanceSavesOnlyItsZeroPictureSizeAndEmptyHoverPicture)
{
    // A new instance starts from other values than a load does: its picture size is 0, where
    // loading without the key gives 32. That difference is why the zeros are saved.
    button.InitProperties();
    EXPECT_EQ(button.OriginalPicSizeW(), 0);
    EXPECT_EQ(button.OriginalPicSizeH(), 0);
    EXPECT_EQ(button.Caption(), QStringLiteral("Button_XP1"));
    EXPECT_FALSE(button.Picture().has_value());
    EXPECT_TRUE(changed.isEmpty());

    PropertyBag saved;
    button.WriteProperties(saved);
    EXPECT_EQ(saved.Keys(), QStringList({QStringLiteral("originalpicsizeh"),
                                         QStringLiteral("originalpicsizew"),
                                         QStringLiteral("picturehover")}));
    // Keys are listed in lower case but can be read in any.
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("OriginalPicSizeW")).toInt(), 0);
    // A hover picture of kind None is a value and so is written, unlike the absent one that
    // loading an empty bag gives.
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("PictureHover")).value<ButtonPicture>().Kind(),
              PictureKind::None);
}

TEST_F(ButtonPropertiesTest, LoadingWithoutKeysGivesTheDefaultsAndSavesNothing)
{
    button.ReadProperties(PropertyBag{});
    EXPECT_EQ(button.OriginalPicSizeW(), 32);
    EXPECT_EQ(button.OriginalPicSizeH(), 32);
    EXPECT_EQ(button.Caption(), QStringLiteral("Button_XP1"));
    EXPECT_EQ(button.ButtonStyle(), 2);
    EXPECT_EQ(button.PicturePosition(), 1);
    EXPECT_FALSE(button.PictureHover().has_value());
    EXPECT_EQ(button.BackColor(), SystemColor(15));
    EXPECT_EQ(button.ForeColor(), SystemColor(18));
    EXPECT_EQ(button.XPColor_Pressed(), SystemColor(20));
    EXPECT_EQ(button.XPColor_Hover(), SystemColor(22));
    EXPECT_EQ(button.SoundClick(), QStringLiteral(".\\resources\\click.wav"));
    EXPECT_EQ(button.SoundOver().toString(), QStringLiteral(".\\resources\\over.wav"));
    EXPECT_EQ(button.BEVEL(), 1);
    EXPECT_EQ(button.BEVELDEPTH(), 8);
    EXPECT_TRUE(button.Enabled());
    EXPECT_TRUE(button.ShowFocusRect());
    EXPECT_TRUE(button.XPDefaultColors());
    EXPECT_FALSE(button.TransparentBG());

    PropertyBag saved;
    button.WriteProperties(saved);
    // Everything just loaded is at its default, so there is nothing to store.
    EXPECT_TRUE(saved.Keys().isEmpty()) << saved.Keys().join(u' ').toStdString();
}

TEST_F(ButtonPropertiesTest, StoredMainWindowSettingsLoadAndSaveBackUnchanged)
{
    button.ReadProperties(AddButtonSettings());
    EXPECT_EQ(button.Caption(), QStringLiteral("ADD NEW ID"));
    EXPECT_EQ(button.ButtonStyle(), 3);
    EXPECT_FALSE(button.Enabled());
    // The setting has to reach the widget's own state as well as the property; the font is checked
    // both ways too.
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.MousePointer(), 99);
    EXPECT_EQ(button.OriginalPicSizeW(), 0);
    EXPECT_EQ(button.Font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(button.font().family(), QStringLiteral("MS Sans Serif"));
    // The caption has no ampersand, so there is no access key.
    EXPECT_EQ(button.AccessKey(), QString());

    PropertyBag saved;
    button.WriteProperties(saved);
    EXPECT_EQ(saved, AddButtonSettings()) << saved.Keys().join(u' ').toStdString();
}

TEST_F(ButtonPropertiesTest, KeysMatchWithoutRegardToCase)
{
    button.ReadProperties(PropertyBag{{QStringLiteral("BuTtOnStYlE"), 4},
                                      {QStringLiteral("CAPTION"), QStringLiteral("&Go")}});
    EXPECT_EQ(button.ButtonStyle(), 4);
    EXPECT_EQ(button.Caption(), QStringLiteral("&Go"));
    // The letter after the ampersand, in lower case.
    EXPECT_EQ(button.AccessKey(), QStringLiteral("g"));

    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("URL"), QStringLiteral("x"), QString());
    EXPECT_TRUE(bag.Contains(QStringLiteral("url")));
    // The third argument is the default. Writing a value equal to it removes the entry, so the "x"
    // stored above does not linger.
    bag.WriteProperty(QStringLiteral("url"), QString(), QString());
    EXPECT_FALSE(bag.Contains(QStringLiteral("URL")));
}

TEST_F(ButtonPropertiesTest, UnreadableStoredValuesCountAsMissing)
{
    // Each entry but the background colour is unusable in its own way: text that is no number, a
    // number beyond 16 bits, or a value of another type. The background colour has its top bit set
    // and 0x10 in its low part, so it reads as system colour 16.
    button.ReadProperties(PropertyBag{{QStringLiteral("buttonstyle"), QStringLiteral("abc")},
                                      {QStringLiteral("bevel"), 100000},
                                      {QStringLiteral("picture"), 5},
                                      {QStringLiteral("font"), QStringLiteral("Arial")},
                                      {QStringLiteral("backcolor"), qint64(0x8000'0010)},
                                      {QStringLiteral("forecolor"), qint64(1) << 40}});
    EXPECT_EQ(button.ButtonStyle(), 2);
    EXPECT_EQ(button.BEVEL(), 1);
    EXPECT_FALSE(button.Picture().has_value());
    EXPECT_EQ(button.Font(), button.HostFont());
    // A colour may be stored as its unsigned bit pattern.
    EXPECT_EQ(button.BackColor(), SystemColor(16));
    // 1 << 40 does not fit in 32 bits, so this one falls back to the default.
    EXPECT_EQ(button.ForeColor(), SystemColor(18));
}

TEST_F(ButtonPropertiesTest, LoadingMarksOnlyTheMouseIconChanged)
{
    button.ReadProperties(AddButtonSettings());
    // The bag holds no mouse icon, yet loading reports it. The values that were in the bag load
    // without a report.
    EXPECT_EQ(changed, QStringList{QStringLiteral("MouseIcon")});
}

TEST_F(ButtonPropertiesTest, XPStyleTurnsTheTransparentBackgroundOff)
{
    button.ReadProperties(PropertyBag{});
    button.TransparentBG(true);
    // Drops the report of the line above, so the list holds just what the change of style causes:
    // its own name first, then the setting it turned off.
    changed.clear();
    button.ButtonStyle(3);
    EXPECT_FALSE(button.TransparentBG());
    EXPECT_EQ(changed, QStringList({QStringLiteral("ButtonStyle"), QStringLiteral("TransparentBG")}));
}

TEST_F(ButtonPropertiesTest, PictureSizeFollowsThePictureAndItsNaturalSize)
{
    button.ReadProperties(PropertyBag{});
    // Size 2 means the picture's natural size. With no picture set, that is the default of 32 by
    // 32.
    button.PictureSize(2);
    EXPECT_EQ(button.PictureWidth(), 32);
    EXPECT_EQ(button.PictureHeight(), 32);

    // Width and height differ, so that a mix-up of the two would show.
    button.Picture(SolidBitmap(20, 10));
    EXPECT_EQ(button.OriginalPicSizeW(), 20);
    EXPECT_EQ(button.OriginalPicSizeH(), 10);
    EXPECT_EQ(button.PictureWidth(), 20);
    EXPECT_EQ(button.PictureHeight(), 10);

    button.PictureSize(0);
    EXPECT_EQ(button.PictureWidth(), 16);
    button.PictureSize(1);
    EXPECT_EQ(button.PictureHeight(), 32);
    button.PictureSize(2);
    EXPECT_EQ(button.PictureWidth(), 20);
    // A size outside the known ones is kept as given, but the picture is drawn at its natural
    // size, as with 2.
    button.PictureSize(9);
    EXPECT_EQ(button.PictureSize(), 9);
    EXPECT_EQ(button.PictureWidth(), 20);

    button.Picture(std::nullopt);
    // Removing the picture brings back 32 and does not keep the 20 of the last one. Setting and
    // removing each count as a change.
    EXPECT_EQ(button.OriginalPicSizeW(), 32);
    EXPECT_EQ(changed.count(QStringLiteral("Picture")), 2);
}

TEST_F(ButtonPropertiesTest, FontCopiesNameSizeAndStylesOnly)
{
    QFont stored = StoredFont(QStringLiteral("DejaVu Sans"), false);
    // Set on the loaded font alone. It must survive the assignment below, which passes on the
    // family, size and styles of the other font but not its capitalization.
    stored.setCapitalization(QFont::SmallCaps);
    button.ReadProperties(PropertyBag{{QStringLiteral("font"), stored}});

    QFont other(QStringLiteral("DejaVu Serif"));
    other.setPointSizeF(14.5);
    other.setBold(true);
    other.setItalic(true);
    other.setUnderline(true);
    other.setStrikeOut(true);
    changed.clear();
    button.Font(other);

    const QFont result = button.Font();
    EXPECT_EQ(result.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(result.pointSizeF(), 14.5);
    EXPECT_TRUE(result.bold());
    EXPECT_TRUE(result.italic());
    EXPECT_TRUE(result.underline());
    EXPECT_TRUE(result.strikeOut());
    EXPECT_EQ(result.capitalization(), QFont::SmallCaps);
    EXPECT_EQ(button.font(), result);
    EXPECT_EQ(changed, QStringList{QStringLiteral("Font")});
}

// Stored settings may hold any size: one a window cannot show (which would
// ask the font engine for gigabytes of glyphs), zero or negative, is the
// host font's size; the rest of the stored font is kept.
TEST_F(ButtonPropertiesTest, AStoredFontSizeIsBoundedToWhatAWindowShows)
{
    const QFont host = button.HostFont();
    // A row gives its size in pixels if that number is above zero, and in points otherwise.
    const struct
    {
        const char *what;
        double points;
        int pixels;
        bool kept;
    } cases[] = {
        {"a usual size", 12.0, 0, true},
        {"the largest taken", 200.0, 0, true},
        {"a huge size in points", 1.0e6, 0, false},
        {"a huge size in pixels", 0, 100000, false},
        {"a size in pixels that fits", 0, 40, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFont stored = StoredFont(QStringLiteral("DejaVu Sans"), true);
        if (c.pixels > 0)
            stored.setPixelSize(c.pixels);
        else
            stored.setPointSizeF(c.points);
        button.ReadProperties(PropertyBag{{QStringLiteral("font"), stored}});
        const QFont loaded = button.Font();
        EXPECT_EQ(loaded.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(loaded.bold());
        if (c.kept) {
            // A QFont holds its size in one unit and returns -1 for the other, so comparing both
            // also checks that the unit was kept.
            EXPECT_EQ(loaded.pointSizeF(), stored.pointSizeF());
            EXPECT_EQ(loaded.pixelSize(), stored.pixelSize());
        } else {
            EXPECT_EQ(loaded.pointSizeF(), host.pointSizeF());
            EXPECT_EQ(loaded.pixelSize(), host.pixelSize());
        }
    }
}

TEST_F(ButtonPropertiesTest, VersionIgnoresWrites)
{
    // The call is accepted and has no effect; the version read afterwards is the built-in one.
    button.version(QStringLiteral("1"));
    EXPECT_EQ(button.version(), QStringLiteral("030102-155"));
}
