#include "ui/qt/AtSpiPropertiesGuard.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QThread>
#include <QVariantMap>

// Exported by QtDBus since Qt 5 (symbol version Qt_6), declared only in its private header:
// the hook sees every incoming method call before Qt dispatches it.
void qDBusAddSpyHook(void (*hook)(const QDBusMessage&));

namespace {

// An AT-SPI object reference, D-Bus signature (so): bus name and object path.
struct AtSpiObjectReference {
    QString Service;
    QDBusObjectPath Path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AtSpiObjectReference& reference) {
    argument.beginStructure();
    argument << reference.Service << reference.Path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AtSpiObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.Service >> reference.Path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(AtSpiObjectReference)

namespace Kolvaro {
namespace {

const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString AccessiblePathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString RootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString NullPath = QStringLiteral("/org/a11y/atspi/null");
const QString AccessibilityBus = QStringLiteral("a11y"); // the name Qt gives its connection

int ApplicationId = 0; // given by the registry through Set(Application, "Id")

// The object on a path, as Qt's adaptor finds it.
QAccessibleInterface* InterfaceAt(const QString& path) {
    if (path == RootPath)
        return QAccessible::queryAccessibleInterface(qApp);
    bool ok = false;
    const QAccessible::Id id = path.mid(AccessiblePathPrefix.size()).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

QString PathOf(QAccessibleInterface* object) {
    if (object == nullptr || !object->isValid())
        return NullPath;
    if (object->role() == QAccessible::Application)
        return RootPath;
    return AccessiblePathPrefix + QString::number(QAccessible::uniqueId(object));
}

// The properties of one AT-SPI interface, as Qt's adaptor answers them one by one with Get.
QVariantMap Properties(QAccessibleInterface* object, const QString& interface,
                       const QDBusConnection& bus, bool root) {
    QVariantMap properties;
    if (interface == QLatin1String("org.a11y.atspi.Accessible")) {
        properties[QStringLiteral("Name")] = object->text(QAccessible::Name);
        properties[QStringLiteral("Description")] = object->text(QAccessible::Description);
        QAccessibleInterface* parent = object->parent();
        properties[QStringLiteral("Parent")] = QVariant::fromValue(
            AtSpiObjectReference{bus.baseService(), QDBusObjectPath(PathOf(parent))});
        properties[QStringLiteral("ChildCount")] = object->childCount();
    } else if (interface == QLatin1String("org.a11y.atspi.Application") && root) {
        properties[QStringLiteral("ToolkitName")] = QStringLiteral("Qt");
        properties[QStringLiteral("Version")] = QString::fromLatin1(qVersion());
        properties[QStringLiteral("Id")] = ApplicationId;
    } else if (interface == QLatin1String("org.a11y.atspi.Text")) {
        if (QAccessibleTextInterface* text = object->textInterface()) {
            properties[QStringLiteral("CharacterCount")] = text->characterCount();
            properties[QStringLiteral("CaretOffset")] = text->cursorPosition();
        }
    } else if (interface == QLatin1String("org.a11y.atspi.Action")) {
        if (QAccessibleActionInterface* action = object->actionInterface())
            properties[QStringLiteral("NActions")] = static_cast<int>(action->actionNames().size());
    } else if (interface == QLatin1String("org.a11y.atspi.Value")) {
        if (QAccessibleValueInterface* value = object->valueInterface()) {
            properties[QStringLiteral("CurrentValue")] = value->currentValue().toDouble();
            properties[QStringLiteral("MinimumValue")] = value->minimumValue().toDouble();
            properties[QStringLiteral("MaximumValue")] = value->maximumValue().toDouble();
            properties[QStringLiteral("MinimumIncrement")] = value->minimumStepSize().toDouble();
        }
    }
    return properties;
}

bool IsAccessiblePath(const QString& path) {
    return path.startsWith(AccessiblePathPrefix);
}

void WatchCall(const QDBusMessage& call) {
    if (call.type() != QDBusMessage::MethodCallMessage || call.interface() != PropertiesInterface ||
        !IsAccessiblePath(call.path()) || QThread::currentThread() != qApp->thread())
        return;
    const QList<QVariant> arguments = call.arguments();
    if (call.member() == QLatin1String("Set") && arguments.size() == 3 && call.path() == RootPath &&
        arguments[1].toString() == QLatin1String("Id")) {
        ApplicationId = qvariant_cast<QDBusVariant>(arguments[2]).variant().toInt();
        return;
    }
    if (call.member() != QLatin1String("GetAll") || arguments.size() != 1)
        return;

    const QDBusConnection bus(AccessibilityBus);
    QAccessibleInterface* object = InterfaceAt(call.path());
    if (bus.isConnected() && object != nullptr && object->isValid()) {
        const QVariantMap properties =
            Properties(object, arguments[0].toString(), bus, call.path() == RootPath);
        bus.send(call.createReply(QVariant::fromValue(properties)));
    }
    // Qt's adaptor reads a second argument; an empty interface and property name lead it to
    // no handler, and QtDBus then answers the call on its own, after the reply above.
    // The message is the one Qt goes on to dispatch (QDBusMessage shares its data).
    const_cast<QDBusMessage&>(call).setArguments({QString(), QString()});
}

} // namespace

void InstallAtSpiPropertiesGuard() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qDBusRegisterMetaType<AtSpiObjectReference>();
    qDBusAddSpyHook(&WatchCall);
}

} // namespace Kolvaro
