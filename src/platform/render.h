#pragma once

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/lights.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/ribbons.h"
#include "platform/render/texture.h"
