// A program file for Windows read as data, without Windows: its header, the
// DLLs it imports and its resources, and the tree of a version block.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class PeFile {
public:
    // Throws std::runtime_error when the bytes are no program file for Windows.
    explicit PeFile(QByteArray bytes);

    quint16 machine() const { return machine_; }
    quint16 subsystem() const { return subsystem_; }
    const QStringList& imports() const { return imports_; }

    // Named resources have their name, numbered ones "#" and their number.
    struct Resource {
        quint16 type;
        QString name;
        quint16 language;
        QByteArray data;
    };
    // In the order of the resource directory, where named entries come first.
    const QList<Resource>& resources() const { return resources_; }
    QList<Resource> resources(quint16 type) const;

private:
    quint32 u32(qsizetype offset) const;
    quint16 u16(qsizetype offset) const;
    qsizetype fileOffset(quint32 virtualAddress) const;
    void readImports(quint32 directory);
    void readResources(qsizetype root, qsizetype directory, int level, Resource resource);

    QByteArray bytes_;
    quint16 machine_ = 0;
    quint16 subsystem_ = 0;
    struct Section {
        quint32 virtualAddress, virtualSize, rawOffset, rawSize;
    };
    QList<Section> sections_;
    QStringList imports_;
    QList<Resource> resources_;
};

// Little-endian numbers within bytes; throw std::runtime_error beyond their end.
quint16 u16At(const QByteArray& bytes, qsizetype offset);
quint32 u32At(const QByteArray& bytes, qsizetype offset);

// One node of a version block: its key, its value (UTF-16 text or bytes) and
// its children.
struct VersionNode {
    QString key;
    bool isText = false;
    QByteArray value;
    QList<VersionNode> children;

    const VersionNode* child(const QString& key) const;
    QString text() const;
};

// Throws std::runtime_error when the data is no version block.
VersionNode parseVersionBlock(const QByteArray& data);
