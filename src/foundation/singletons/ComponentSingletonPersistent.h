#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The base of a manager that lives for the whole run. It is created on first use when no scene holds one.
template <class T>
class ComponentSingletonPersistent : public ComponentSingleton<T> {
    using Base = ComponentSingleton<T>;

public:
    // None only while the application quits.
    static Ref<T> Instance()
    {
        Base::CheckForOneTimeSlowInstance();
        if (!Base::m_Instance && singletons::mayAutoCreate()) {
            SceneObject& holder = singletons::createHolder(typeid(T));
            m_NextCreationIsAutoCreated = true;
            Base::m_Instance = holder.add<T>();
        }
        return Base::m_Instance;
    }

    bool m_AutoCreatedInstance = false;

protected:
    void RegisterInstance() override
    {
        this->object().keepAcrossLoads();
        m_AutoCreatedInstance = std::exchange(m_NextCreationIsAutoCreated, false);
        this->claimInstance("ComponentSingletonPersistent");
    }

private:
    static inline bool m_NextCreationIsAutoCreated = false;
};
