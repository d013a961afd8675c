// Keeps something made from a shared object, such as its copy on the graphics card, for as long as the object lives.
#pragma once

#include <map>
#include <memory>

namespace kestrava {

template <class Source, class Product>
class SharedCache {
public:
    // The product is constructed from the source when first asked for.
    Product& of(const std::shared_ptr<const Source>& source) {
        return products.try_emplace(source, *source).first->second;
    }

    void forgetUnused() {
        std::erase_if(products, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Source>, Product, std::owner_less<>> products;
};

} // namespace kestrava
