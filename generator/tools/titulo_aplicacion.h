#pragma once
// The product's name, which titles the boxes shown without a title.

namespace brelto {

inline constexpr char titulo_aplicacion[] = "Brelto";

}  // namespace brelto
