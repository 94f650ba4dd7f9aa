/*
 * Parses a Windows program image held in memory. The constructor checks the MZ and PE signatures,
 * reads the machine and subsystem, and builds the section table. It then follows the import and
 * resource data directories, turning each relative virtual address into a file offset through
 * those sections. Every read goes through bounds-checked little-endian helpers that throw
 * std::runtime_error, so truncated or malformed input ends construction. A separate recursive
 * parser turns a version block into a tree of VersionNode.
 */
#include "pe_file.h"

#include <stdexcept>

namespace {

[[noreturn]] void malformed(const char* what)
{
    throw std::runtime_error(what);
}

} // namespace

quint16 u16At(const QByteArray& bytes, qsizetype offset)
{
    if (offset < 0 || offset + 2 > bytes.size())
        malformed("read beyond the end");
    // The byte at offset+1 is the high byte: bytes 0x4D 0x5A give 0x5A4D.
    return quint16(quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8);
}

quint32 u32At(const QByteArray& bytes, qsizetype offset)
{
    // Two 16-bit reads, low half first, so the bounds check covers all four bytes.
    return u16At(bytes, offset) | quint32(u16At(bytes, offset + 2)) << 16;
}

namespace {

QString utf16At(const QByteArray& bytes, qsizetype offset, qsizetype units)
{
    // Units counts UTF-16 code units of two bytes each.
    if (offset < 0 || offset + units * 2 > bytes.size())
        malformed("text beyond the end");
    QString text;
    for (qsizetype i = 0; i < units; ++i)
        text.append(QChar(u16At(bytes, offset + 2 * i)));
    return text;
}

} // namespace

PeFile::PeFile(QByteArray bytes)
    : bytes_(std::move(bytes))
{
    if (u16(0) != 0x5A4D) // "MZ"
        malformed("no MZ header");
    // The offset of the PE signature is stored at 0x3C.
    const qsizetype header = u32(0x3C);
    if (u32(header) != 0x00004550) // "PE\0\0"
        malformed("no PE header");
    machine_ = u16(header + 4);
    const int sectionCount = u16(header + 6);
    // The optional header follows the four-byte signature and the 20-byte file header.
    const qsizetype optional = header + 24;
    const quint16 magic = u16(optional);
    if (magic != 0x10B && magic != 0x20B)
        malformed("neither PE32 nor PE32+");
    subsystem_ = u16(optional + 68);
    // The data directories sit 16 bytes later in PE32+ because its fields before them are wider.
    const qsizetype directories = optional + (magic == 0x10B ? 96 : 112);

    // The section table follows the optional header, whose size is stored at header+20.
    const qsizetype sectionTable = optional + u16(header + 20);
    for (int i = 0; i < sectionCount; ++i) {
        const qsizetype entry = sectionTable + 40 * i;
        // Section header fields lie at 12, 8, 20 and 16, reordered here to match Section's field
        // order.
        sections_.append({u32(entry + 12), u32(entry + 8), u32(entry + 20), u32(entry + 16)});
    }

    // Each directory entry is an address and a size of four bytes each; index 1 is imports, index
    // 2 resources; a zero address means the directory is absent.
    if (const quint32 imports = u32(directories + 8 * 1))
        readImports(imports);
    if (const quint32 resources = u32(directories + 8 * 2)) {
        const qsizetype root = fileOffset(resources);
        // Subdirectory and name offsets count from the root, so the root is kept alongside the
        // current directory.
        readResources(root, root, 0, {});
    }
}

QList<PeFile::Resource> PeFile::resources(quint16 type) const
{
    QList<Resource> found;
    for (const Resource& resource : resources_)
        if (resource.type == type)
            found.append(resource);
    return found;
}

quint32 PeFile::u32(qsizetype offset) const
{
    return u32At(bytes_, offset);
}

quint16 PeFile::u16(qsizetype offset) const
{
    return u16At(bytes_, offset);
}

qsizetype PeFile::fileOffset(quint32 virtualAddress) const
{
    for (const Section& section : sections_)
        if (virtualAddress >= section.virtualAddress
            && virtualAddress < section.virtualAddress + std::max(section.virtualSize, section.rawSize))
            return section.rawOffset + (virtualAddress - section.virtualAddress);
    malformed("address outside every section");
}

void PeFile::readImports(quint32 directory)
{
    // Import descriptors are 20 bytes long with the name address at 12; an entry with a zero name
    // ends the table.
    for (qsizetype entry = fileOffset(directory);; entry += 20) {
        const quint32 name = u32(entry + 12);
        if (name == 0)
            break;
        const qsizetype start = fileOffset(name);
        const qsizetype end = bytes_.indexOf('\0', start);
        if (end < 0)
            malformed("import name without its end");
        imports_.append(QString::fromLatin1(bytes_.mid(start, end - start)));
    }
}

// Three levels: type, name, language; offsets count from the root.
void PeFile::readResources(qsizetype root, qsizetype directory, int level, Resource resource)
{
    // Named entries and numbered entries are counted separately; together they follow the 16-byte
    // directory header.
    const int entries = u16(directory + 12) + u16(directory + 14);
    for (int i = 0; i < entries; ++i) {
        const qsizetype entry = directory + 16 + 8 * i;
        const quint32 id = u32(entry);
        const quint32 target = u32(entry + 4);
        QString name;
        // With the high bit set, the id is an offset from the root to a UTF-16 name prefixed by
        // its length.
        if (id & 0x80000000u) {
            const qsizetype text = root + (id & 0x7FFFFFFFu);
            name = utf16At(bytes_, text + 2, u16(text));
        } else {
            name = QStringLiteral("#%1").arg(id);
        }
        if (level == 0)
            resource.type = (id & 0x80000000u) ? 0 : quint16(id);
        else if (level == 1)
            resource.name = name;
        else
            resource.language = quint16(id);

        // A target with the high bit set is a subdirectory; otherwise it is a leaf holding a data
        // address and a size.
        if (target & 0x80000000u) {
            if (level >= 2)
                malformed("resource directory deeper than three levels");
            // The resource is passed by value, so each branch carries its own type and name.
            readResources(root, root + (target & 0x7FFFFFFFu), level + 1, resource);
        } else {
            const qsizetype leaf = root + target;
            const qsizetype data = fileOffset(u32(leaf));
            const quint32 size = u32(leaf + 4);
            if (data + size > bytes_.size())
                malformed("resource beyond the end");
            resource.data = bytes_.mid(data, size);
            resources_.append(resource);
        }
    }
}

const VersionNode* VersionNode::child(const QString& key) const
{
    for (const VersionNode& node : children)
        if (node.key == key)
            return &node;
    return nullptr;
}

QString VersionNode::text() const
{
    // An odd trailing byte is dropped, and trailing zero characters are chopped.
    QString text = utf16At(value, 0, value.size() / 2);
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

namespace {

qsizetype aligned(qsizetype offset)
{
    // Rounds up to a multiple of four: 13 becomes 16, and 16 stays 16.
    return (offset + 3) & ~qsizetype(3);
}

// A node: its length, the length of its value (in characters for text), its
// type (1 for text), its key, then value and children, each on a four-byte
// boundary.
VersionNode parseNode(const QByteArray& data, qsizetype start, qsizetype& end)
{
    const quint16 length = u16At(data, start);
    const quint16 valueLength = u16At(data, start + 2);
    VersionNode node;
    node.isText = u16At(data, start + 4) == 1;
    end = start + length;
    if (length < 6 || end > data.size())
        malformed("version node of a wrong length");

    qsizetype offset = start + 6;
    while (u16At(data, offset) != 0) {
        node.key.append(QChar(u16At(data, offset)));
        offset += 2;
    }
    // The two bytes added skip the key's zero terminator.
    offset = aligned(offset + 2);
    // For text the value length counts characters, so it is doubled.
    const qsizetype valueBytes = node.isText ? 2 * valueLength : valueLength;
    if (offset + valueBytes > end)
        malformed("version value beyond its node");
    node.value = data.mid(offset, valueBytes);
    offset = aligned(offset + valueBytes);
    while (offset < end) {
        qsizetype childEnd = 0;
        node.children.append(parseNode(data, offset, childEnd));
        offset = aligned(childEnd);
    }
    return node;
}

} // namespace

VersionNode parseVersionBlock(const QByteArray& data)
{
    qsizetype end = 0;
    // The end is not needed because the whole block is the root node.
    return parseNode(data, 0, end);
}
