#include "ui/qt/AtSpiPropertiesGuard.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QThread>
#include <QVariantMap>

#include <optional>
#include <string_view>

#include "ui/qt/AtSpiCallCheck.h"
#include "ui/qt/AtSpiCallsData.h"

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

const QString PropertiesInterface = QString::fromUtf8(
    PropertiesInterfaceName.data(), static_cast<qsizetype>(PropertiesInterfaceName.size()));
const QString AccessibleTreePath = QStringLiteral("/org/a11y/atspi/accessible");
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

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool IsAccessiblePath(const QString& path) {
    return path.startsWith(AccessiblePathPrefix);
}

// Whether the object has the AT-SPI interface that a call reads from, where the adaptor
// would use it without looking (a table's properties on a table cell).
bool HasInterface(QAccessibleInterface* object, std::string_view interface) {
    if (interface == AtSpiTable)
        return object->tableInterface() != nullptr;
    if (interface == AtSpiTableCell)
        return object->tableCellInterface() != nullptr;
    return true;
}

QString StringArgument(const QList<QVariant>& arguments, int index) {
    return index < arguments.size() && arguments[index].metaType() == QMetaType::fromType<QString>()
               ? arguments[index].toString()
               : QString();
}

// The D-Bus signature of a Set call's value, read from the variant the message carries.
QByteArray ValueSignature(const QList<QVariant>& arguments) {
    if (arguments.size() < 3 || arguments[2].metaType() != QMetaType::fromType<QDBusVariant>())
        return {};
    const QVariant value = qvariant_cast<QDBusVariant>(arguments[2]).variant();
    const char* signature = QDBusMetaType::typeToSignature(value.metaType());
    return signature != nullptr ? QByteArray(signature) : QByteArray();
}

// The properties of one interface in one reply, as Get answers them one by one.
void AnswerGetAll(const QDBusMessage& call, const QDBusConnection& bus, const QString& interface) {
    QAccessibleInterface* object = InterfaceAt(call.path());
    if (object == nullptr || !object->isValid()) {
        bus.send(call.createErrorReply(QDBusError::UnknownObject,
                                       QStringLiteral("No accessible object at ") + call.path()));
        return;
    }
    bus.send(call.createReply(
        QVariant::fromValue(Properties(object, interface, bus, call.path() == RootPath))));
}

// Whether the call may go on to Qt's adaptor; if not, it has had its answer.
bool Screen(const QDBusMessage& call, const QDBusConnection& bus) {
    const QList<QVariant> arguments = call.arguments();
    const QByteArray interface = call.interface().toUtf8();
    const QByteArray member = call.member().toUtf8();
    const QByteArray signature = call.signature().toUtf8();
    const QByteArray propertyInterface = StringArgument(arguments, 0).toUtf8();
    const QByteArray propertyName = StringArgument(arguments, 1).toUtf8();
    const QByteArray valueSignature = ValueSignature(arguments);
    const AtSpiCall asked{View(interface),         View(member),       View(signature),
                          View(propertyInterface), View(propertyName), View(valueSignature)};
    if (const std::optional<AtSpiRefusal> refusal = CheckAtSpiCall(asked)) {
        bus.send(call.createErrorReply(QString::fromStdString(refusal->ErrorName),
                                       QString::fromStdString(refusal->Message)));
        return false;
    }
    QAccessibleInterface* object = InterfaceAt(call.path());
    if (object == nullptr || !object->isValid())
        return true; // the adaptor answers that there is no such object, reading nothing
    const std::string_view addressed = AddressedInterface(asked);
    if (!HasInterface(object, addressed)) {
        bus.send(call.createErrorReply(
            QDBusError::UnknownInterface,
            QStringLiteral("The object has no interface ") +
                QString::fromUtf8(addressed.data(), static_cast<qsizetype>(addressed.size()))));
        return false;
    }
    if (call.interface() != PropertiesInterface)
        return true;
    if (call.member() == QLatin1String("GetAll")) {
        AnswerGetAll(call, bus, QString::fromUtf8(propertyInterface));
        return false;
    }
    if (call.member() == QLatin1String("Set") && call.path() == RootPath && propertyName == "Id")
        ApplicationId = qvariant_cast<QDBusVariant>(arguments[2]).variant().toInt();
    return true;
}

// Stands in the adaptor's place on the bus: screens each call and hands the ones that pass to
// Qt's adaptor.
class AtSpiCallFilter final : public QDBusVirtualObject {
public:
    AtSpiCallFilter(QDBusVirtualObject* adaptor, QObject* parent)
        : QDBusVirtualObject(parent), Adaptor(adaptor) {}

    QString introspect(const QString& path) const override {
        return Adaptor ? Adaptor->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!Screen(message, connection))
            return true;
        return Adaptor && Adaptor->handleMessage(message, connection);
    }

private:
    QPointer<QDBusVirtualObject> Adaptor;
};

// Puts the filter in front of Qt's adaptor, once Qt has put that on the accessibility bus (it
// does so when a screen reader switches accessibility on, and again after it reconnects).
void PlaceFilter() {
    QDBusConnection bus(AccessibilityBus);
    if (!bus.isConnected())
        return;
    QObject* registered = bus.objectRegisteredAt(AccessibleTreePath);
    auto* adaptor = qobject_cast<QDBusVirtualObject*>(registered);
    if (adaptor == nullptr || dynamic_cast<AtSpiCallFilter*>(adaptor) != nullptr)
        return;
    auto* filter = new AtSpiCallFilter(adaptor, adaptor);
    bus.unregisterObject(AccessibleTreePath);
    if (!bus.registerVirtualObject(AccessibleTreePath, filter, QDBusConnection::SubPath)) {
        delete filter;
        bus.registerVirtualObject(AccessibleTreePath, adaptor, QDBusConnection::SubPath);
    }
}

// Runs before QtDBus looks up the object a call is for, so the call that finds the adaptor
// unfiltered is already the filter's.
void WatchCall(const QDBusMessage& call) {
    if (call.type() == QDBusMessage::MethodCallMessage && IsAccessiblePath(call.path()) &&
        QThread::currentThread() == qApp->thread())
        PlaceFilter();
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
