// The styled button's settings loader on arbitrary stored settings: any key,
// in any letter case, with a value of any type. Loading must never crash and
// must paint the whole face; what the loaded button saves must load into a
// second button that saves the same settings and paints the same face.

#include "ButtonSettingsCoding.h"
#include "FuzzCheck.h"

#include "Button_XP.h"
#include "ButtonPicture.h"
#include "PropertyBag.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace quillmoor;
using namespace quillmoor::fuzz;

constexpr std::array<QImage::Format, ImageFormatCount> ImageFormats{
    QImage::Format_Invalid, QImage::Format_Mono,      QImage::Format_Indexed8,
    QImage::Format_RGB32,   QImage::Format_ARGB32,    QImage::Format_ARGB32_Premultiplied,
    QImage::Format_RGB16,   QImage::Format_Grayscale8, QImage::Format_RGBA64,
    QImage::Format_Alpha8,
};

constexpr double TenthsPerPoint = 10.0;
const QString ButtonName = QStringLiteral("cmd_Fuzz");

// Reads the input from the front; past its end every byte reads as zero.
class SettingsReader
{
public:
    SettingsReader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }

    std::uint8_t u8() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    template <class Int>
    Int integer()
    {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(Int); ++i)
            bits |= std::uint64_t(u8()) << (8 * i);
        return static_cast<Int>(bits);
    }

    QByteArray bytes(std::size_t count)
    {
        const std::size_t available = std::min(count, m_size - std::min(m_pos, m_size));
        QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(available));
        m_pos += available;
        return result;
    }

    QString text() { return QString::fromUtf8(bytes(u8())); }

    QString key()
    {
        const std::uint8_t index = u8();
        if (index >= StoredKeys.size())
            return text();
        // Names are matched without regard to case, so any mix must do.
        const std::string_view name = StoredKeys[index];
        QString result = QString::fromLatin1(name.data(), qsizetype(name.size()));
        const std::uint8_t upper = u8();
        for (qsizetype i = 0; i < result.size(); ++i)
            result[i] = (upper >> (i % 8)) & 1 ? result[i].toUpper() : result[i].toLower();
        return result;
    }

    QImage image()
    {
        const int width = u8() % (MaxImageSide + 1);
        const int height = u8() % (MaxImageSide + 1);
        const auto format = static_cast<ImageFormat>(u8() % ImageFormatCount);
        QImage result(width, height, ImageFormats[static_cast<int>(format)]);
        require(result.isNull() || result.bytesPerLine() == bytesPerLine(width, format),
                "the seed writer lays out lines as the image does");
        // Qt cannot draw an indexed image without its colours, so every index
        // gets one, as an image read from a file would have.
        if (format == ImageFormat::Mono || format == ImageFormat::Indexed8) {
            const int colours = 1 << ImageFormatDepth[static_cast<int>(format)];
            result.setColorCount(colours);
            for (int i = 0; i < colours; ++i) {
                const int grey = i * 255 / (colours - 1);
                result.setColor(i, qRgb(grey, grey, grey));
            }
        }
        for (int y = 0; y < result.height(); ++y) {
            const QByteArray line = bytes(std::size_t(result.bytesPerLine()));
            std::memcpy(result.scanLine(y), line.constData(), std::size_t(line.size()));
        }
        return result;
    }

    QFont font()
    {
        QFont result(text());
        const auto pointTenths = integer<std::int32_t>();
        const auto pixelSize = integer<std::int32_t>();
        const int weight = u8();
        const std::uint8_t flags = u8();
        if (flags & FontPixelSize)
            result.setPixelSize(pixelSize);
        else
            result.setPointSizeF(pointTenths / TenthsPerPoint);
        result.setWeight(static_cast<QFont::Weight>(std::clamp(weight * 4, 1, 1000)));
        result.setBold(flags & FontBold);
        result.setItalic(flags & FontItalic);
        result.setUnderline(flags & FontUnderline);
        result.setStrikeOut(flags & FontStrikeOut);
        return result;
    }

    QVariant value(int depth)
    {
        switch (static_cast<SettingType>(u8() % TypeCount)) {
        case SettingType::Invalid:
            return {};
        case SettingType::Bool:
            return QVariant(bool(u8() & 1));
        case SettingType::Int32:
            return QVariant(integer<std::int32_t>());
        case SettingType::UInt32:
            return QVariant(integer<std::uint32_t>());
        case SettingType::Int64:
            return QVariant(qlonglong(integer<std::int64_t>()));
        case SettingType::UInt64:
            return QVariant(qulonglong(integer<std::uint64_t>()));
        case SettingType::Double:
            return QVariant(std::bit_cast<double>(integer<std::uint64_t>()));
        case SettingType::Text:
            return QVariant(text());
        case SettingType::Bytes:
            return QVariant(bytes(u8()));
        case SettingType::Font:
            return QVariant(font());
        case SettingType::Picture: {
            const auto kind = static_cast<PictureKind>(integer<std::int16_t>());
            const int naturalWidth = integer<std::int32_t>();
            const int naturalHeight = integer<std::int32_t>();
            return QVariant::fromValue(ButtonPicture(kind, image(), QSize(naturalWidth, naturalHeight)));
        }
        case SettingType::Image:
            return QVariant(image());
        case SettingType::Color: {
            const int red = u8(), green = u8(), blue = u8(), alpha = u8();
            return QVariant(QColor(red, green, blue, alpha));
        }
        case SettingType::TextList: {
            QStringList list;
            for (int count = u8() % (MaxListLength + 1); count > 0; --count)
                list.append(text());
            return QVariant(list);
        }
        case SettingType::List: {
            QVariantList list;
            for (int count = u8() % (MaxListLength + 1); count > 0 && depth < MaxListDepth; --count)
                list.append(value(depth + 1));
            return QVariant(list);
        }
        case SettingType::Count:
            break;
        }
        return {};
    }

private:
    const std::uint8_t *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
};

// Settings equal key by key; a NaN that went in comes back as a NaN.
bool sameSettings(const PropertyBag &a, const PropertyBag &b)
{
    if (a.Keys() != b.Keys())
        return false;
    for (const QString &key : a.Keys()) {
        const QVariant x = a.ReadProperty(key);
        const QVariant y = b.ReadProperty(key);
        const bool bothNaN = x.typeId() == QMetaType::Double && y.typeId() == QMetaType::Double
            && std::isnan(x.toDouble()) && std::isnan(y.toDouble());
        if (!bothNaN && x != y)
            return false;
    }
    return true;
}

void loadInto(Button_XP &button, QSize size, const PropertyBag &settings)
{
    button.setObjectName(ButtonName);
    button.resize(size);
    button.ReadProperties(settings);
    require(!button.Image().isNull() && button.Image().size() == button.size(),
            "a loaded button paints its whole face");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt's warnings about odd values (a font of size 0 and the like) are
    // expected here and would drown the fuzzer's own output; a fatal one
    // still aborts.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // One application for the whole run, never destroyed: Qt's font engines
    // stay reachable from it, and its teardown at exit frees them only in part.
    static const QApplication *application = new QApplication(*argc, *argv);
    static_cast<void>(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    SettingsReader reader(data, size);
    const QSize buttonSize(reader.u8(), reader.u8());
    PropertyBag settings;
    while (!reader.atEnd()) {
        const QString key = reader.key();
        settings.WriteProperty(key, reader.value(0));
    }

    Button_XP button;
    loadInto(button, buttonSize, settings);
    PropertyBag saved;
    button.WriteProperties(saved);

    Button_XP reloaded;
    loadInto(reloaded, buttonSize, saved);
    PropertyBag savedAgain;
    reloaded.WriteProperties(savedAgain);
    require(sameSettings(saved, savedAgain), "saved settings load and save again unchanged");
    require(reloaded.Image() == button.Image(), "saved settings load to the same face");
    return 0;
}
