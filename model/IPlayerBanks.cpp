/*
 * Holds the one factory pointer shared by the program; it is not owned, so a registered factory
 * must outlive its use.
 */
#include "model/IPlayerBanks.h"

namespace {
const IPlayerBanksFactory*& CurrentFactory()
{
    static const IPlayerBanksFactory* s_Factory = nullptr;
    return s_Factory;
}
}  // namespace

const IPlayerBanksFactory* IPlayerBanksFactory::Get() { return CurrentFactory(); }

void IPlayerBanksFactory::Set(const IPlayerBanksFactory* factory) { CurrentFactory() = factory; }
