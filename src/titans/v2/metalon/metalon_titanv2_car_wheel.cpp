/*
 * Passes a wheel's collision up to the car form above it; without one, nothing happens.
 */
#include "titans/v2/metalon/metalon_titanv2_car_wheel.hpp"

#include "titans/v2/metalon/metalon_titanv2_car_form.hpp"

void MetalonTitanv2CarWheel::OnCollisionEnter2D(const eng::Collision2D& c) {
    if (MetalonTitanv2CarForm* car = GetComponentInParent<MetalonTitanv2CarForm>()) car->OnCollisionEnter2D(c);
}
