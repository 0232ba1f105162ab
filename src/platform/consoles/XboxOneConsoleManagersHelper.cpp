/*
 * Exposes the authored names of two session templates and the manifest's file name, and reads the
 * manifest's text from the content folder on each EventsManifestString call; the text is not kept
 * here.
 */
#include "platform/consoles/XboxOneConsoleManagersHelper.h"

#include "engine/content/Content.h"

static const Registered<XboxOneConsoleManagersHelper> registered;

void XboxOneConsoleManagersHelper::describe(Type<XboxOneConsoleManagersHelper>& type)
{
    // Only a console build has session templates and telemetry.
    type.unplaced(Unplaced::otherPlatform);
    using Self = XboxOneConsoleManagersHelper;
    type.field("m_SessionTemplateName_PrivateGame", &Self::m_SessionTemplateName_PrivateGame)
        .field("m_SessionTemplateName_InviteOnlyGame", &Self::m_SessionTemplateName_InviteOnlyGame)
        .field("m_XboxOneEventsManifest", &Self::m_XboxOneEventsManifest);
}

std::string XboxOneConsoleManagersHelper::EventsManifestString() const
{
    // The optional is tested, not its text, so a manifest that is found but empty is returned
    // without the error.
    if (const std::optional<std::string> manifest = Content::text(m_XboxOneEventsManifest))
        return *manifest;
    Log::error("Xbox One Events Manifest not hooked up in the inspector! This should point to the <b>*.man</b> file in "
               "the project.\n<i>Events-KELD.0-00000000.man</i>");
    return {};
}
