/*
 * Draws one random index per material group and applies it to all the group's entries, so that
 * colours meant to go together are chosen together.
 */
#include "creatures/health/enemyColorManager.h"

#include "engine/render/Material.h"

static const Registered<enemyColorManager> registered;

void enemyColorManager::palettes::describe(Type<palettes>& type)
{
    type.field("targetMaterial", &palettes::targetMaterial).field("colors", &palettes::colors);
}

void enemyColorManager::materialPalette::describe(Type<materialPalette>& type)
{
    type.field("name", &materialPalette::name).field("palette", &materialPalette::palette);
}

void enemyColorManager::describe(Type<enemyColorManager>& type)
{
    type.field("materialPalettes", &enemyColorManager::materialPalettes);
}

void enemyColorManager::setupColors()
{
    for (const materialPalette& group : materialPalettes) {
        if (group.palette.empty() || group.palette.front().colors.empty())
            continue;
        // The first entry's colour count sets the range of the draw. An entry with a shorter list
        // keeps its present colour when the index lies past its end.
        const int index = Random::range(0, countOf(group.palette.front().colors));
        for (const palettes& entry : group.palette)
            if (entry.targetMaterial && index < countOf(entry.colors))
                entry.targetMaterial->setColor(entry.colors[index]);
    }
}
