#pragma once

#include "game.h"

// The parts of the single-instance bases that do not depend on the manager's class.
namespace singletons {

void reportWrongType(std::string_view base, const Component& component, const std::type_info& expected);
void reportDuplicate(const Component& duplicate, const std::type_info& type);
bool mayAutoCreate();
SceneObject& createHolder(const std::type_info& type);

} // namespace singletons

// The base of a manager that belongs to one scene: `class pauseManager : public ComponentSingleton<pauseManager>`.
// The first one created is the instance until it is destroyed; a second is reported and left alone.
template <class T>
class ComponentSingleton : public Component {
public:
    // May be none.
    static Ref<T> Instance()
    {
        CheckForOneTimeSlowInstance();
        return m_Instance;
    }

    // Searches the scene whenever no instance is registered.
    static Ref<T> SlowAccessInstance()
    {
        if (!m_Instance)
            m_Instance = Scenes::find<T>();
        return Instance();
    }

protected:
    static void CheckForOneTimeSlowInstance()
    {
        if (!m_Instance && !std::exchange(m_AttemptedSlowAccessOnceBool, true))
            SlowAccessInstance();
    }

    // The creation step. A manager with creation work of its own overrides it and calls its base first.
    virtual void RegisterInstance() { claimInstance("ComponentSingleton"); }

    void claimInstance(std::string_view base)
    {
        T* self = dynamic_cast<T*>(this);
        if (!self)
            singletons::reportWrongType(base, *this, typeid(T));
        else if (m_Instance && m_Instance.get() != self)
            singletons::reportDuplicate(*this, typeid(T));
        else
            m_Instance = self;
    }

    static inline Ref<T> m_Instance;

private:
    void onCreate() final { RegisterInstance(); }

    static inline bool m_AttemptedSlowAccessOnceBool = false;
};
