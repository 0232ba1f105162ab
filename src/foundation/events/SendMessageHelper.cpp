#include "foundation/events/SendMessageHelper.h"

static const Registered<SendMessageHelper> registered;

void SendMessageHelper::describe(Type<SendMessageHelper>& type)
{
    type.field("m_TargetSceneObject", &SendMessageHelper::m_TargetSceneObject)
        .field("m_MethodToCall", &SendMessageHelper::m_MethodToCall)
        .field("m_SendOnAwake", &SendMessageHelper::m_SendOnAwake)
        .field("m_SendOnStart", &SendMessageHelper::m_SendOnStart)
        .field("m_SendOnEnable", &SendMessageHelper::m_SendOnEnable)
        .field("m_SendOnDisable", &SendMessageHelper::m_SendOnDisable)
        .field("m_SendOnDestroy", &SendMessageHelper::m_SendOnDestroy)
        .field("m_SendOnStartDelay", &SendMessageHelper::m_SendOnStartDelay)
        .message("DoSendMessage", &SendMessageHelper::DoSendMessage);
}

void SendMessageHelper::DoSendMessage()
{
    if (m_TargetSceneObject && !m_MethodToCall.empty())
        m_TargetSceneObject->send(m_MethodToCall);
}

void SendMessageHelper::onStart()
{
    if (m_SendOnStart)
        start(sendAfterDelay());
}

void SendMessageHelper::sendIf(bool wanted)
{
    if (wanted)
        DoSendMessage();
}

Routine SendMessageHelper::sendAfterDelay()
{
    if (m_SendOnStartDelay > 0)
        co_await seconds(m_SendOnStartDelay);
    DoSendMessage();
}
