/*
 * Builds the label's text once, on creation, from two build constants, in the form "v1.2 [abc].",
 * and does nothing if no label is set.
 */
#include "ui/pause/versionNumberDisplay.h"

#include "engine/widgets/Text.h"
#include "foundation/build/vrxBuildInfo.h"

static const Registered<versionNumberDisplay> registered;

void versionNumberDisplay::describe(Type<versionNumberDisplay>& type)
{
    type.field("m_Text", &versionNumberDisplay::m_Text);
}

void versionNumberDisplay::onCreate()
{
    if (m_Text)
        m_Text->text =
            fmt::format("v{} [{}].", vrxBuildInfo::FULL_BUILD_VERSION, vrxBuildInfo::VERSION_CONTROL_REVISION);
}
