#pragma once
// What the spreadsheet readers share on Qt's XML stream reader: the reader over bytes,
// attributes by local name, texts as UTF-8, and the message for broken XML.

#include <string>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace Kolvaro {

// The bytes stay owned by the caller and must outlive the reader.
inline QByteArray BytesView(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string Utf8(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The value of the attribute with this local name, whatever its namespace prefix.
inline QStringView AttributeValue(const QXmlStreamAttributes& attributes, QStringView name) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == name) {
            return attribute.value();
        }
    }
    return {};
}

inline bool HasAttribute(const QXmlStreamAttributes& attributes, QStringView name) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() == name) {
            return true;
        }
    }
    return false;
}

// "the XML of xl/worksheets/sheet1.xml is broken (line 3: ...)".
inline std::string BrokenXml(const std::string& part, const QXmlStreamReader& reader) {
    return "the XML of " + part + " is broken (line " + std::to_string(reader.lineNumber()) + ": " +
           Utf8(reader.errorString()) + ")";
}

} // namespace Kolvaro
