// The screens outside the game scene.
#pragma once

extern int SceneState;

void TitleScene();
void ModeSelectScene();
void ShipSelectScene();
void SplashScene();
void NameEntryScene();
void ResultScene();
void RankingScene();
void ReplaySelectScene();
void StageSelectScene();

// The configuration screen; its frame loop lives in the game top.
void ClearConfigState();
void UpdateConfigScreen();
void DrawConfigScreen();
