/*
 * Builds one skin on the first call and hands out a reference, so a template set through it
 * reaches later callers.
 */
#include "ui/hub/kit/InterfaceSkin.h"

#include "ui/hub/kit/Toaster.h"

namespace CorvaneNet::UserInterface {

InterfaceSkin& InterfaceSkin::Current()
{
    static InterfaceSkin skin = [] {
        InterfaceSkin s;
        s.toasterPrefab = engine::Template::Create("Toaster", &Toaster::BuildTemplate);
        return s;
    }();
    return skin;
}

}  // namespace CorvaneNet::UserInterface
