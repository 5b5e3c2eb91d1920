/*
 * Routes a click and a submit to the same selection callback, and derives a reuse key for cells
 * that name none.
 */
#include "ui/hub/kit/TableViewCell.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace CorvaneNet::UserInterface {

void TableViewCell::OnPointerClick(engine::PointerEventData&)
{
    if (OnSelection) OnSelection(this);
}

void TableViewCell::OnSubmit(engine::BaseEventData&)
{
    if (OnSelection) OnSelection(this);
}

std::string TableViewCell::ReuseIdentifier() const
{
    if (!_reuseIdentifier.empty()) return _reuseIdentifier;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : typeid(*this).name();
    // Keeps what follows the last "::", so CorvaneNet::UserInterface::TableViewCell becomes
    // TableViewCell; a name without "::" stays whole.
    std::size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace CorvaneNet::UserInterface
