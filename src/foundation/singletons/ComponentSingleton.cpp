/*
 * Holds the logging, quitting check and object creation that the singleton templates share, so
 * that these need not be compiled for each manager class. The templates pass in type information
 * where a message or a name needs the class.
 */
#include "foundation/singletons/ComponentSingleton.h"

#include "foundation/events/StaticComponentEvents.h"

namespace singletons {

void reportWrongType(std::string_view base, const Component& component, const std::type_info& expected)
{
    Log::error("{} has been initialised for type [{}], but the instance is for type [{}].", base,
               className(typeid(component)), className(expected));
}

void reportDuplicate(const Component& duplicate, const std::type_info& type)
{
    Log::warning("An instance of type [{}] already exists, and you are trying to create another one on Object [{}].",
                 className(type), duplicate.object().name());
}

// Refuses once the application is quitting, so that a late request for a manager does not create a
// new object during shutdown.
bool mayAutoCreate()
{
    return !StaticComponentEvents::IsApplicationQuitting();
}

// Makes only the named object; the caller adds the component to it.
SceneObject& createHolder(const std::type_info& type)
{
    Log::warning("Auto-creating Component Singleton of type [{}].", className(type));
    return SceneObject::create(className(type) + "_AutoCreated");
}

} // namespace singletons
