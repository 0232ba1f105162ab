/*
 * Adds depth to the camera's texture modes at the start and each frame, leaving the other modes as
 * they are.
 */
#include "player/camera/MainCamera.h"

#include "engine/render/Camera.h"

static const Registered<MainCamera> registered;

void MainCamera::describe(Type<MainCamera>& type)
{
    type.field("m_mainCamera", &MainCamera::m_mainCamera);
}

void MainCamera::keepDepth()
{
    if (m_mainCamera)
        m_mainCamera->depthTextureMode = m_mainCamera->depthTextureMode | Camera::DepthTextureMode::depth;
}
