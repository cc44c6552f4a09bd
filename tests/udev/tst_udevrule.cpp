/*
 * Works out which tags the project's udev rule file would give a hidraw node, without udev or any
 * hardware. initTestCase parses the rules once, and they stay unchanged from then on. The data
 * function turns models.json into one row per USB id pair, and each test builds an imitation
 * device path with hidrawPath and passes it through tags() to the evaluator. Every evaluation
 * starts with an empty environment, so no result depends on an earlier one. Both input files are
 * found through TOVREL_SOURCE_DIR, which must name the source root.
 */
#include "testmain.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// One device on the path from a hidraw node up to its USB device, as udev sees it.
struct SysDevice
{
    QString subsystem;
    QString kernel;
    // Holds just the attributes set by hidrawPath. An ATTRS key naming any other one cannot match
    // this device.
    QMap<QString, QString> attributes;
};

// One key of a rule: KEY{attribute} operator "value".
struct RuleKey
{
    QString key;
    // Empty for a key without braces, such as ACTION.
    QString attribute;
    // "==" and "!=" make the key a condition; the other operators make it an assignment, carried
    // out once all conditions hold.
    QString op;
    QString value;
};

// Turns the pattern into a regular expression one character at a time, escaping all but * and ?,
// so a dot in a kernel name stays a plain dot. "000?" matches "000f" but not "0010".
bool globMatches(const QString &pattern, const QString &text)
{
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // The anchors make the pattern cover the whole text; without them "03" would also match inside
    // "0003".
    return QRegularExpression(QStringLiteral("\\A(?:") + expression + QStringLiteral(")\\z")).match(text).hasMatch();
}

// The part of udev's rule language the rule file uses, evaluated for one "add" or "remove" event of a hidraw
// node: ACTION, SUBSYSTEM and ENV{} compare with the event; KERNELS, SUBSYSTEMS and ATTRS{} must all match
// one device of the node's path (the node itself or a parent); ENV{}=, TAG+=, GOTO and LABEL as udev has them.
// Anything else fails the test, so the evaluator cannot quietly read the rule wrong.
class UdevRuleFile
{
public:
    // Adds to the rules already held, so it is meant to be called once per object. On failure it
    // returns false with the reason in `error`.
    bool load(const QString &path, QString *error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = file.errorString();
            return false;
        }
        // Captures key, optional {attribute}, operator and quoted value. The anchors make any
        // leftover text in a part a failure instead of being dropped.
        const QRegularExpression keyPattern(
            QStringLiteral("^\\s*([A-Z_]+)(?:\\{([^}]*)\\})?\\s*(==|!=|\\+=|:=|=)\\s*\"([^\"]*)\"\\s*$"));
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QList<RuleKey> rule;
            // Splits at each comma, so a value containing one is cut in two and refused. A
            // trailing comma leaves an empty part, which is refused too, and a rule has to fit on
            // one line.
            for (const QString &part : line.split(QLatin1Char(','))) {
                const QRegularExpressionMatch m = keyPattern.match(part);
                if (!m.hasMatch()) {
                    *error = QStringLiteral("cannot read \"%1\" in: %2").arg(part, line);
                    return false;
                }
                rule.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
            }
            // split() returns at least one part and each part must parse, so a stored rule is
            // never empty. The calls to rule.first() rely on this.
            m_rules.append(rule);
        }
        return true;
    }

    // The tags the rules give the node; `error` set when a rule uses what the evaluator does not know.
    QSet<QString> tagsFor(const QString &action, const QList<SysDevice> &path, QString *error) const
    {
        // Starts empty and is filled only by the rules' own ENV assignments, so a value set by one
        // rule can be tested by a later one.
        QMap<QString, QString> environment;
        QSet<QString> tags;
        // A GOTO sets i to the index of its label and ++i then steps past it: with the label at
        // index 5, evaluation goes on at rule 6.
        for (int i = 0; i < m_rules.size(); ++i) {
            const QList<RuleKey> &rule = m_rules[i];
            // A label is only a place to jump to. Skipping it here keeps its "=" from being
            // reported as an unknown assignment.
            if (rule.first().key == QLatin1String("LABEL"))
                continue;
            if (!matches(rule, action, path, environment, error))
                continue;
            for (const RuleKey &key : rule) {
                // Conditions were settled by matches() before this loop, so an assignment takes
                // effect wherever it stands in the rule.
                if (key.op == QLatin1String("==") || key.op == QLatin1String("!="))
                    continue;
                if (key.key == QLatin1String("ENV") && key.op == QLatin1String("="))
                    environment.insert(key.attribute, key.value);
                else if (key.key == QLatin1String("TAG") && key.op == QLatin1String("+="))
                    tags.insert(key.value);
                else if (key.key == QLatin1String("GOTO") && key.op == QLatin1String("="))
                    i = labelIndex(key.value);
                else
                    *error = QStringLiteral("unknown assignment %1%2").arg(key.key, key.op);
            }
        }
        return tags;
    }

private:
    int labelIndex(const QString &label) const
    {
        for (int i = 0; i < m_rules.size(); ++i) {
            if (m_rules[i].first().key == QLatin1String("LABEL") && m_rules[i].first().value == label)
                return i;
        }
        // With no such label the result lies past the last rule, which ends the loop in tagsFor.
        return m_rules.size();
    }

    // True when the glob result agrees with the operator: "==" needs a match and "!=" needs none.
    // Callers pass only keys with one of these two operators.
    static bool compare(const RuleKey &key, const QString &value)
    {
        return globMatches(key.value, value) == (key.op == QLatin1String("=="));
    }

    // All keys must hold on this one device. A missing attribute fails even for "!=", so
    // ATTRS{bInterfaceNumber}!="00" does not match the USB device, which has no interface number.
    static bool matchesDevice(const QList<RuleKey> &parentKeys, const SysDevice &device)
    {
        for (const RuleKey &key : parentKeys) {
            QString value;
            if (key.key == QLatin1String("KERNELS"))
                value = device.kernel;
            else if (key.key == QLatin1String("SUBSYSTEMS"))
                value = device.subsystem;
            else if (!device.attributes.contains(key.attribute))
                return false;
            else
                value = device.attributes.value(key.attribute);
            if (!compare(key, value))
                return false;
        }
        return true;
    }

    // Checks the event's own keys at once but collects the parent keys, since those must be tested
    // together on one device. idVendor and bInterfaceNumber sit on different devices of the path,
    // so a single rule asking for both never matches; one rule has to pass its finding to another
    // through ENV.
    static bool matches(const QList<RuleKey> &rule, const QString &action, const QList<SysDevice> &path,
                        const QMap<QString, QString> &environment, QString *error)
    {
        QList<RuleKey> parentKeys;
        for (const RuleKey &key : rule) {
            if (key.op != QLatin1String("==") && key.op != QLatin1String("!="))
                continue;
            if (key.key == QLatin1String("ACTION")) {
                if (!compare(key, action))
                    return false;
            } else if (key.key == QLatin1String("SUBSYSTEM")) {
                // The first element is the node itself, so the path must not be empty.
                if (!compare(key, path.first().subsystem))
                    return false;
            } else if (key.key == QLatin1String("ENV")) {
                // A variable not set yet compares as empty text, so "!=" with a non-empty value
                // holds for it.
                if (!compare(key, environment.value(key.attribute)))
                    return false;
            } else if (key.key == QLatin1String("KERNELS") || key.key == QLatin1String("SUBSYSTEMS") ||
                       key.key == QLatin1String("ATTRS")) {
                parentKeys.append(key);
            } else {
                *error = QStringLiteral("unknown match key %1").arg(key.key);
                return false;
            }
        }
        if (parentKeys.isEmpty())
            return true;
        return std::any_of(path.cbegin(), path.cend(),
                           [&](const SysDevice &device) { return matchesDevice(parentKeys, device); });
    }

    QList<QList<RuleKey>> m_rules;
};

// The hidraw node of USB interface `interfaceNumber` of a device with these ids.
QList<SysDevice> hidrawPath(int vendorId, int productId, int interfaceNumber, const QString &subsystem = QStringLiteral("hidraw"))
{
    // The ids are upper case in this name but lower case in the attributes below: product 0x000F
    // gives "000F" here and "000f" in idProduct. Adding 7 keeps the last part different from the
    // interface number.
    const QString hid = QStringLiteral("0003:%1:%2.%3")
                            .arg(vendorId, 4, 16, QLatin1Char('0'))
                            .arg(productId, 4, 16, QLatin1Char('0'))
                            .arg(interfaceNumber + 7, 4, 16, QLatin1Char('0'))
                            .toUpper();
    const QString usbInterface = QStringLiteral("1-2:1.%1").arg(interfaceNumber);
    return {{subsystem, QStringLiteral("hidraw%1").arg(interfaceNumber), {}},
            {QStringLiteral("hid"), hid, {}},
            {QStringLiteral("usb"), usbInterface,
             {{QStringLiteral("bInterfaceNumber"), QStringLiteral("%1").arg(interfaceNumber, 2, 16, QLatin1Char('0'))},
              {QStringLiteral("bInterfaceClass"), QStringLiteral("03")}}},
            {QStringLiteral("usb"), QStringLiteral("1-2"),
             {{QStringLiteral("idVendor"), QStringLiteral("%1").arg(vendorId, 4, 16, QLatin1Char('0'))},
              {QStringLiteral("idProduct"), QStringLiteral("%1").arg(productId, 4, 16, QLatin1Char('0'))}}}};
}

// Reads hexadecimal text with or without a leading 0x. A missing, non-text or unreadable value
// gives 0.
int hexId(const QJsonValue &value)
{
    return value.toString().toInt(nullptr, 16);
}

struct UsbId
{
    // Becomes the name of the data row, so a failure says which device it concerns.
    QString what;
    int vendorId;
    int productId;
    int configInterface; // -1: a bootloader, whose one interface is 0
};

// Every device the rule must open to the user, from the model table.
QList<UsbId> devicesOfTheModelTable(QString *error)
{
    QFile file(QString::fromLocal8Bit(qgetenv("TOVREL_SOURCE_DIR")) + QStringLiteral("/resources/models/models.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    // Malformed JSON gives an empty object here and so an empty list, which the check at the end
    // reports as an error.
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    QList<UsbId> ids;
    // A model without a bootloader entry yields an empty object and adds nothing.
    const auto addBootloader = [&ids](const QJsonObject &bootloader, const QString &what) {
        if (!bootloader.isEmpty())
            ids.append({what, hexId(bootloader.value(QStringLiteral("vid"))), hexId(bootloader.value(QStringLiteral("pid"))), -1});
    };
    for (const QJsonValue &value : table.value(QStringLiteral("models")).toArray()) {
        const QJsonObject row = value.toObject();
        const QString id = row.value(QStringLiteral("id")).toString();
        const int vendorId = hexId(row.value(QStringLiteral("vid")));
        // A row that does not name its configuration interface gets 1.
        const int configInterface = row.value(QStringLiteral("configInterface")).toInt(1);
        ids.append({id, vendorId, hexId(row.value(QStringLiteral("pid"))), configInterface});
        // The receiver is a separate device with its own product id but shares the model's vendor
        // id and configuration interface.
        if (row.value(QStringLiteral("receiverPid")).isString())
            ids.append({id + QStringLiteral(" receiver"), vendorId, hexId(row.value(QStringLiteral("receiverPid"))),
                        configInterface});
        addBootloader(row.value(QStringLiteral("bootloader")).toObject(), id + QStringLiteral(" bootloader"));
    }
    for (const QJsonValue &value : table.value(QStringLiteral("bootloaders")).toArray())
        addBootloader(value.toObject(), value.toObject().value(QStringLiteral("name")).toString());
    if (ids.isEmpty())
        *error = QStringLiteral("the model table lists no model");
    return ids;
}

} // namespace

// data/60-tovrel-keyboard.rules, read as udev reads it, for every model, receiver and bootloader of the
// model table: the configuration interface is the user's, the typing and media interfaces are not.
class TestUdevRule : public QObject
{
    Q_OBJECT
    UdevRuleFile m_rules;

    // A rule the evaluator cannot read yields a made-up tag. It equals neither the expected access
    // tag nor the empty set, so both kinds of check fail instead of passing on a partial result.
    QSet<QString> tags(const QString &action, const QList<SysDevice> &path)
    {
        QString error;
        const QSet<QString> given = m_rules.tagsFor(action, path, &error);
        if (!error.isEmpty())
            qWarning() << error;
        return error.isEmpty() ? given : QSet<QString>{QStringLiteral("<unreadable rule>")};
    }

private slots:
    // Runs once before the tests. If the rule file cannot be read or parsed, the test functions
    // are not run.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_rules.load(QString::fromLocal8Bit(qgetenv("TOVREL_SOURCE_DIR")) +
                                  QStringLiteral("/data/60-tovrel-keyboard.rules"),
                              &error),
                 qPrintable(error));
    }

    void onlyTheConfigurationInterfaceIsTheUsers_data()
    {
        QTest::addColumn<int>("vendorId");
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("configInterface");
        QString error;
        const QList<UsbId> ids = devicesOfTheModelTable(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const UsbId &id : ids)
            QTest::newRow(qPrintable(id.what)) << id.vendorId << id.productId << id.configInterface;
    }
    void onlyTheConfigurationInterfaceIsTheUsers()
    {
        QFETCH(int, vendorId);
        QFETCH(int, productId);
        QFETCH(int, configInterface);
        const QSet<QString> access{QStringLiteral("uaccess")};
        // A negative number marks a bootloader: its interface 0 must be open, and the checks on
        // other interfaces do not apply.
        if (configInterface < 0) {
            QCOMPARE(tags(QStringLiteral("add"), hidrawPath(vendorId, productId, 0)), access);
            return;
        }
        // Tries interfaces 0 to 3. With configuration interface 1, number 1 must get exactly the
        // access tag and 0, 2 and 3 must get no tag at all.
        for (int interfaceNumber = 0; interfaceNumber < 4; ++interfaceNumber) {
            const QSet<QString> expected = interfaceNumber == configInterface ? access : QSet<QString>();
            QCOMPARE(tags(QStringLiteral("add"), hidrawPath(vendorId, productId, interfaceNumber)), expected);
        }
        // Only hidraw nodes, and nothing on removal.
        QCOMPARE(tags(QStringLiteral("add"), hidrawPath(vendorId, productId, configInterface, QStringLiteral("input"))),
                 QSet<QString>());
        QCOMPARE(tags(QStringLiteral("remove"), hidrawPath(vendorId, productId, configInterface)), QSet<QString>());
    }

    void otherDevicesGetNothing()
    {
        // The first pair has a foreign vendor id, the second a known vendor but an unknown
        // product. A rule testing the vendor alone, or using too wide a product pattern, fails on
        // the second.
        for (int interfaceNumber = 0; interfaceNumber < 3; ++interfaceNumber) {
            QCOMPARE(tags(QStringLiteral("add"), hidrawPath(0x046D, 0xC31C, interfaceNumber)), QSet<QString>());
            // Our vendor id with a product id no model has.
            QCOMPARE(tags(QStringLiteral("add"), hidrawPath(0x1209, 0x000F, interfaceNumber)), QSet<QString>());
        }
    }
};

// The generated moc code is included after the class because Q_OBJECT is used in a .cpp file and
// that code needs the full definition.
TOVREL_TEST_MAIN(TestUdevRule)
#include "tst_udevrule.moc"
