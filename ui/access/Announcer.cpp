#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>
#include <QWidget>

#include <mutex>

namespace quillmoor::Announcer {

namespace {

const QString AreaName = QStringLiteral("announcement");

// Not drawn and never in the way: one transparent pixel in the corner that
// takes no focus and no pointer.
class AnnouncementArea final : public QWidget
{
    Q_OBJECT

public:
    explicit AnnouncementArea(QWidget *window) : QWidget(window)
    {
        setObjectName(AreaName);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }

    QString text;
};

class AreaAccessible final : public QAccessibleWidget
{
public:
    explicit AreaAccessible(AnnouncementArea *area) : QAccessibleWidget(area, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const AnnouncementArea *>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *forArea(const QString &className, QObject *object)
{
    if (className != QLatin1String(AnnouncementArea::staticMetaObject.className()))
        return nullptr;
    auto *area = qobject_cast<AnnouncementArea *>(object);
    return area ? new AreaAccessible(area) : nullptr;
}

AnnouncementArea *areaOf(const QWidget *window)
{
    return window->findChild<AnnouncementArea *>(AreaName, Qt::FindDirectChildrenOnly);
}

} // namespace

void announce(QWidget *from, const QString &text)
{
    if (!from || text.isEmpty())
        return;
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(forArea); });
    QWidget *window = from->window();
    AnnouncementArea *area = areaOf(window);
    if (!area)
        area = new AnnouncementArea(window);
    // Hidden and shown again: a screen reader reads an alert as it appears,
    // the same text twice included.
    area->hide();
    area->text = text;
    QAccessibleEvent named(area, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    area->show();
    QAccessibleEvent alert(area, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString latest(const QWidget *window)
{
    const AnnouncementArea *area = window ? areaOf(window->window()) : nullptr;
    return area ? area->text : QString();
}

void tellMessages(QStatusBar *bar)
{
    QObject::connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString &message) {
        announce(bar, message);
    });
}

} // namespace quillmoor::Announcer

#include "Announcer.moc"
