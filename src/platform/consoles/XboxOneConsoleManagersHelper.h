#pragma once

#include "foundation/singletons/ComponentSingletonPersistent.h"

// The authored settings of the Xbox One modules.
class XboxOneConsoleManagersHelper : public ComponentSingletonPersistent<XboxOneConsoleManagersHelper> {
public:
    const std::string& SessionTemplateName_PrivateGame() const { return m_SessionTemplateName_PrivateGame; }
    const std::string& SessionTemplateName_InviteOnlyGame() const { return m_SessionTemplateName_InviteOnlyGame; }
    // Empty, and an error in the log, when there is no manifest.
    std::string EventsManifestString() const;

    static void describe(Type<XboxOneConsoleManagersHelper>& type);

private:
    std::string m_SessionTemplateName_PrivateGame = "MultiplayerGame";
    std::string m_SessionTemplateName_InviteOnlyGame = "MultiplayerGameInviteOnly";
    // A file of the content folder.
    std::string m_XboxOneEventsManifest;
};
