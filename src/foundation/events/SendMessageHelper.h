#pragma once

#include "game.h"

// Sends one message to another object at chosen moments of its own life.
class SendMessageHelper : public Component {
public:
    Ref<SceneObject> m_TargetSceneObject;
    std::string m_MethodToCall;
    bool m_SendOnAwake = false;
    bool m_SendOnStart = false;
    bool m_SendOnEnable = false;
    bool m_SendOnDisable = false;
    bool m_SendOnDestroy = false;
    // Seconds of game time.
    float m_SendOnStartDelay = 0;

    void DoSendMessage();

    static void describe(Type<SendMessageHelper>& type);

private:
    void onCreate() override { sendIf(m_SendOnAwake); }
    void onEnable() override { sendIf(m_SendOnEnable); }
    void onStart() override;
    void onDisable() override { sendIf(m_SendOnDisable); }
    void onDestroy() override { sendIf(m_SendOnDestroy); }

    void sendIf(bool wanted);
    Routine sendAfterDelay();
};
