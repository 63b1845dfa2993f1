#pragma once
// Damage and speed (world units per second) of the straight-flying bullets; each bullet class
// copies its pair when it is created.
class DataBullet {
public:
    static constexpr float a10WarthogBulletDame = 40;
    static constexpr float a10WarthogBulletSpeed = 320;
    static constexpr float tankBulletSpeed = 450;
    static constexpr float tankBulletDame = 60;
    static constexpr float C130HerculesBulletDame = 50;
    static constexpr float C130HerculesBulletSpeed = 100;
    static constexpr float tankMachineGunBulletDame = 40;
    static constexpr float tankMachineGunBulletSpeed = 400;
    static constexpr float toiletEmperorBulletDame = 80;
    static constexpr float toiletEmperorBulletSpeed = 70;
    static constexpr float CaelionTitanv2BulletSpeed = 900;
    static constexpr float CaelionTitanv2BulletDame = 90;
    static constexpr float NovaStrikerMkXv2BulletSpeed = 645;
    static constexpr float NovaStrikerMkXv2BulletDame = 20;
    static constexpr float ChronoStrikerv2BulletSpeed = 344;
    static constexpr float ChronoStrikerv2BulletDame = 60;
    // The speed is unused: that bullet stands still.
    static constexpr float OptiTitanv2BulletSpeed = 344;
    static constexpr float OptiTitanv2BulletDame = 60;
    static constexpr float Krampuselv2FrozenBulletSpeed = 300;
    static constexpr float Krampuselv2FrozenBulletDame = 60;
};
