#pragma once
// The product's name, which titles the boxes shown without a title.
inline constexpr char titulo_aplicacion[] = "Brelto";
