// Reads deploy/kubernetes/*.yaml and checks every object against the Kubernetes API's own
// schemas (the kubernetes-models package), then what the server's drain needs of them.
// Usage: node check_manifests.cjs <kubernetes-models cache dir> <manifest.yaml>...
'use strict';
const fs = require('fs');
const path = require('path');

const [cacheDir, ...manifests] = process.argv.slice(2);
const load = (name) => require(path.resolve(cacheDir, 'node_modules', name));
const yaml = load('js-yaml');
const models = load('kubernetes-models');

const problems = [];
const objects = [];
for (const file of manifests) {
  for (const object of yaml.loadAll(fs.readFileSync(file, 'utf8'))) {
    if (!object) continue;
    const [group, version] = object.apiVersion.includes('/')
      ? object.apiVersion.split('/')
      : ['', object.apiVersion];
    const module = group ? models[group]?.[version] : models[version];
    const Model = module?.[object.kind];
    if (!Model) {
      problems.push(`${file}: no schema for ${object.apiVersion} ${object.kind}`);
      continue;
    }
    try {
      new Model(object).validate();
    } catch (error) {
      problems.push(`${file}: ${object.kind} ${object.metadata?.name}: ${error.message}`);
    }
    objects.push(object);
  }
}

const find = (kind) => objects.filter((o) => o.kind === kind);
const expect = (condition, text) => { if (!condition) problems.push(text); };
for (const kind of ['Deployment', 'Service', 'PodDisruptionBudget', 'HorizontalPodAutoscaler'])
  expect(find(kind).length === 1, `one ${kind} expected, found ${find(kind).length}`);

const deployment = find('Deployment')[0];
if (deployment) {
  const pod = deployment.spec.template.spec;
  const container = pod.containers[0];
  expect(container.readinessProbe?.httpGet?.path === '/readyz', 'readiness must probe /readyz');
  expect(container.livenessProbe?.httpGet?.path === '/healthz', 'liveness must probe /healthz');
  // The drain's grace comes from the server's own configuration in the ConfigMap.
  const config = find('ConfigMap').map((m) => m.data?.['lexavo-server.json']).find(Boolean);
  const grace = config ? JSON.parse(config)['drain-grace'] : undefined;
  expect(Number.isInteger(grace), 'the ConfigMap must set drain-grace');
  const preStop = container.lifecycle?.preStop?.exec?.command ?? [];
  const preStopSeconds = preStop[0] === 'sleep' ? Number(preStop[1]) : 0;
  // preStop, the grace, and the 3 s the server gives clients to answer its close.
  const needed = preStopSeconds + grace + 3;
  expect(pod.terminationGracePeriodSeconds >= needed,
         `terminationGracePeriodSeconds ${pod.terminationGracePeriodSeconds} < ${needed}`);
  const labels = deployment.spec.template.metadata.labels;
  const selects = (selector) =>
    Object.entries(selector ?? {}).every(([key, value]) => labels[key] === value);
  expect(selects(find('Service')[0]?.spec.selector), 'the Service must select the pods');
  expect(selects(find('PodDisruptionBudget')[0]?.spec.selector.matchLabels),
         'the PodDisruptionBudget must select the pods');
  expect(find('HorizontalPodAutoscaler')[0]?.spec.scaleTargetRef.name === deployment.metadata.name,
         'the HorizontalPodAutoscaler must scale the Deployment');
}

if (problems.length) {
  console.error(problems.join('\n'));
  process.exit(1);
}
console.log(`${objects.length} objects valid`);
