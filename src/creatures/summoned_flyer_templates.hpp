#pragma once
// The templates of the two piloted flyers (the flying toilet and the chaos duchess) and the
// flying toilet's spare bomb.
class SummonedFlyerTemplates {
public:
    static void Register();
};
