#pragma once

#include <typeindex>
#include <vector>

// Marks for tools that store or show a class's data. Reading and writing JSON ignore them.

// On a member.
struct VRXPrimaryKeyAttribute {};
struct VRXNotNullAttribute {};
struct VRXDontDrawInEditorWindowAttribute {};
struct VRXEngineAssetGUIDAttribute {};
struct VRXEngineAssetPathAttribute {};

struct VRXForeignKeyAttribute {
    std::type_index ForeignType;
};

struct VRXShowInListViewAttribute {
    float DisplayPriority = 0;
};

// On a class.
struct VRXCanContainChildClassesAttribute {
    std::vector<std::type_index> ChildTypes;
};

struct VRXSaveOrderAttribute {
    float SQLiteSaveOrder = 0;
};
